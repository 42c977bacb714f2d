// How a program built for the page meets its host, linked in with --js-library. Standard
// output and standard error go to Module.scrivi(fd, bytes) in the blocks the program writes;
// a read of standard input waits, through Asyncify, until Module.leggi() gives the next bytes,
// or null at the end of the input. Where Module.scrivi returns a promise, the program waits
// until it is kept: a page that shows the output slowly holds back a program that writes fast;
// where it returns a number, the write has failed with that errno.
mergeInto(LibraryManager.library, {
  $colla: {
    resto: null,    // bytes from Module.leggi beyond what the last read had room for
    uscita: false,  // the program is ending
    // The i-th buffer of an iovec array: where it starts and how long it is.
    buffer: function (iov, i) {
      return { inizio: HEAPU32[(iov + 8 * i) >> 2], lunghezza: HEAPU32[(iov + 8 * i + 4) >> 2] };
    },
    // Copies bytes into the buffers of iov and keeps what did not fit; returns the count.
    riempi: function (iov, iovcnt, bytes) {
      var n = 0;
      for (var i = 0; i < iovcnt && n < bytes.length; i++) {
        var b = colla.buffer(iov, i);
        var k = Math.min(b.lunghezza, bytes.length - n);
        HEAPU8.set(bytes.subarray(n, n + k), b.inizio);
        n += k;
      }
      colla.resto = n < bytes.length ? bytes.subarray(n) : null;
      return n;
    },
  },

  // exit, as the program calls it: from here on a write cannot wait, for the runtime ends
  // under it.
  exit__deps: ['$colla'],
  exit: function (stato) {
    colla.uscita = true;
    exit(stato);
  },

  fd_write__deps: ['$colla', '$flush_NO_FILESYSTEM'],
  fd_write__sig: 'iiiii',
  fd_write: function (fd, iov, iovcnt, pnum) {
    // Called again when the program resumes after a wait: the write is done, only its
    // result is owed.
    if (Asyncify.state === Asyncify.State.Rewinding)
      return Asyncify.handleSleep(function () {});
    if (fd !== 1 && fd !== 2)
      return 8; // EBADF
    var blocco = [], n = 0;
    for (var i = 0; i < iovcnt; i++) {
      var b = colla.buffer(iov, i);
      blocco.push(HEAPU8.subarray(b.inizio, b.inizio + b.lunghezza));
      n += b.lunghezza;
    }
    var bytes = new Uint8Array(n), dove = 0;
    blocco.forEach(function (parte) { bytes.set(parte, dove); dove += parte.length; });
    HEAPU32[pnum >> 2] = n;
    var attesa = n > 0 ? Module['scrivi'](fd, bytes) : null;
    if (typeof attesa === 'number')
      return attesa; // the host could not write them: this errno says why
    if (!attesa || colla.uscita)
      return 0;
    return Asyncify.handleSleep(function (riprendi) {
      attesa.then(function () { riprendi(0); });
    });
  },

  fd_read__deps: ['$colla'],
  fd_read__sig: 'iiiii',
  fd_read: function (fd, iov, iovcnt, pnum) {
    if (Asyncify.state === Asyncify.State.Rewinding)
      return Asyncify.handleSleep(function () {});
    if (fd !== 0)
      return 8; // EBADF
    if (colla.resto) {
      HEAPU32[pnum >> 2] = colla.riempi(iov, iovcnt, colla.resto);
      return 0;
    }
    return Asyncify.handleSleep(function (riprendi) {
      Module['leggi']().then(function (bytes) {
        HEAPU32[pnum >> 2] = bytes ? colla.riempi(iov, iovcnt, bytes) : 0;
        riprendi(0);
      });
    });
  },
});
