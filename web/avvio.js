// Linked in with --post-js. Module.avvia() runs main once the host has its Module ready
// (noInitialRun), and ends the program as exit would when main returns: Asyncify makes main
// return early to its caller whenever it waits for input, so the runtime cannot tell by itself
// when it has really returned, and the program's last output (the console's flush, at exit)
// would never come. Module.onExit then gets the status, -1 included.
Module['avvia'] = function () {
  function fine(stato) {
    colla.uscita = true;
    exit(stato);
  }
  var stato = _main(0, 0);
  if (Asyncify.currData)
    return Asyncify.whenDone().then(fine);
  fine(stato);
};
