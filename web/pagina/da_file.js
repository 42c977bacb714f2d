// Opened from the disk, the page cannot start its programs: it says how to serve it. A
// classic script, not a module, which a browser refuses to load from a file.
if (location.protocol === 'file:')
  document.getElementById('da-file').hidden = false;
