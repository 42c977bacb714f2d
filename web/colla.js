// How a program built for the page meets its host, linked in with --js-library. Standard
// output and standard error go to Module.scrivi(fd, bytes, origini) in the blocks the program
// writes, standard output's with the places in the source of the calls that printed them
// (origini: [where in bytes the call's output starts, file, line], in order of where, and
// for a chart row what it was drawn from; for a call that prints nothing, leggi's and
// allarga's, a fifth part, the values it read or changed; and a sixth, the call's values
// exactly);
// a read of standard input waits, through Asyncify, until Module.leggi() gives the next bytes,
// or null at the end of the input. Where Module.scrivi returns a promise, the program waits
// until it is kept: a page that shows the output slowly holds back a program that writes fast;
// where it returns a number, the write has failed with that errno.
mergeInto(LibraryManager.library, {
  $colla: {
    resto: null,    // bytes from Module.leggi beyond what the last read had room for
    uscita: false,  // the program is ending
    scritti: 0,     // bytes written to standard output so far
    origini: [],    // the calls whose output has not all been written: [where in the output, file, line]
    file: {},       // each file's name, by the address of its text in the program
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

  // The console's word that what it prints next, pieno bytes after what it has written, comes
  // from the call at file:riga. A call that printed nothing gives way to the next one.
  funzioni_origine__deps: ['$colla'],
  funzioni_origine__sig: 'viii',
  funzioni_origine: function (pieno, file, riga) {
    var dove = colla.scritti + pieno;
    var origini = colla.origini;
    if (origini.length > 0 && origini[origini.length - 1][0] === dove && origini[origini.length - 1][4] === undefined)
      origini.pop();
    if (!(file in colla.file))
      colla.file[file] = UTF8ToString(file);
    origini.push([dove, colla.file[file], riga]);
  },

  // A call at file:riga that prints nothing, where the output stands, pieno bytes after what
  // has been written, and the values it read or changed: it stays, whatever comes after it.
  funzioni_passo__deps: ['$colla'],
  funzioni_passo__sig: 'viiii',
  funzioni_passo: function (pieno, file, riga, fatto) {
    if (!(file in colla.file))
      colla.file[file] = UTF8ToString(file);
    colla.origini.push([colla.scritti + pieno, colla.file[file], riga, undefined, UTF8ToString(fatto)]);
  },

  // The values of the call placed last, each exactly, as console.h writes them: a sixth part
  // of its place.
  funzioni_esatti__deps: ['$colla'],
  funzioni_esatti__sig: 'vi',
  funzioni_esatti: function (testo) {
    var origini = colla.origini;
    origini[origini.length - 1][5] = UTF8ToString(testo);
  },

  // What a chart row was drawn from, as the chart module tells it while it writes the row,
  // pieno bytes after what it has written: a text that goes with the call that prints the
  // row, which starts there, as a fourth part of its place.
  funzioni_riga__deps: ['$colla'],
  funzioni_riga__sig: 'vii',
  funzioni_riga: function (pieno, testo) {
    var dove = colla.scritti + pieno;
    var origini = colla.origini;
    if (origini.length > 0 && origini[origini.length - 1][0] === dove)
      origini[origini.length - 1][3] = UTF8ToString(testo);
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
    // The calls whose output starts in these bytes go with them, where from the bytes' start.
    var origini = [];
    if (fd === 1) {
      var k = 0;
      while (k < colla.origini.length && colla.origini[k][0] < colla.scritti + n) {
        var o = colla.origini[k++];
        origini.push([o[0] - colla.scritti].concat(o.slice(1)));
      }
      colla.origini.splice(0, k);
      colla.scritti += n;
    }
    var attesa = n > 0 ? Module['scrivi'](fd, bytes, origini) : null;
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
