// Text copied to the clipboard: through the clipboard's own interface where the page is a
// secure context (https, localhost), and the older copy command elsewhere, as from a page
// served over plain http on a school network, after which dopo() gives the focus back.
export function copia_testo(testo, dopo) {
  if (navigator.clipboard) {
    navigator.clipboard.writeText(testo).catch(() => {});
    return;
  }
  const area = document.createElement('textarea');
  area.value = testo;
  document.body.append(area);
  area.select();
  document.execCommand('copy');
  area.remove();
  dopo();
}
