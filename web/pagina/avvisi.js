// What the page says before its own module runs, and where that module cannot run: a classic
// script, which a browser runs from a file too, where it refuses a module, and which runs
// before the module, both waiting for the document, this one first in it.

// A text of the page's in Italian with English beside it, appended to elemento: the one
// place that writes the two, for this script and for the page's modules alike; and the
// page's status, written so.
window.in_due_lingue = (elemento, italiano, inglese) => {
  elemento.append(italiano + ' ');
  const en = document.createElement('span');
  en.className = 'en';
  en.lang = 'en';
  en.textContent = inglese;
  elemento.append(en);
};
window.scrivi_stato = (italiano, inglese) => {
  const stato = document.getElementById('stato');
  stato.replaceChildren();
  window.in_due_lingue(stato, italiano, inglese);
};

// Framed in another page, as a lesson frames a run, the page lays itself out for the frame
// (stile.css): the run first, the title and the help after it.
if (window.top !== window.self)
  document.documentElement.classList.add('incorniciata');

// Opened from the disk, the page cannot start its programs: it says how to serve it, and the
// status points there rather than at the scripts that the browser then refuses.
const da_file = location.protocol === 'file:';
if (da_file) {
  document.getElementById('da-file').hidden = false;
  window.scrivi_stato('Serve un server web: leggi qui sopra.', 'A web server is needed: see above.');
  document.getElementById('terminale').hidden = true;
}

// A script of the page's own, or one that it imports, that cannot be loaded: the status says
// which, and there is no terminal to wait at. The error comes to the script element, and
// reaches the window only while it is captured.
window.addEventListener('error', (evento) => {
  if (!(evento.target instanceof HTMLScriptElement) || da_file)
    return;
  const file = new URL(evento.target.src).pathname.split('/').pop();
  window.scrivi_stato('Non \u00e8 stato possibile caricare la pagina: manca il file ' + file + ' o uno dei file che usa.',
    'The page could not be loaded: ' + file + ', or a file it uses.');
  document.getElementById('ferma').hidden = true;
  document.getElementById('terminale').hidden = true;
}, true);
