// The output copied, or saved as a file, and the terminal's selection copied.

// Text copied to the clipboard: through the clipboard's own interface where the page is a
// secure context (https, localhost), and the older copy command elsewhere, as from a page
// served over plain http on a school network, after which dopo() gives the focus back.
// A frame that its lesson does not allow to write the clipboard takes the older command too,
// where the browser tells the policy. Resolves to whether the text was copied.
export async function copia_testo(testo, dopo) {
  if (navigator.clipboard && document.featurePolicy?.allowsFeature('clipboard-write') !== false)
    return navigator.clipboard.writeText(testo).then(() => true, () => false);
  const area = document.createElement('textarea');
  area.value = testo;
  document.body.append(area);
  area.select();
  let copiato = false;
  try {
    copiato = document.execCommand('copy');
  } catch {
    // refused: said as not copied
  }
  area.remove();
  dopo();
  return copiato;
}

// Ctrl+Shift+C, and Ctrl+C over a selection, copy the terminal's selection; the keys go no
// further. False for a key taken so.
export function copia_selezione(tasto, terminale, dopo) {
  if (tasto.type !== 'keydown' || !tasto.ctrlKey || tasto.key.toLowerCase() !== 'c')
    return true;
  if (!tasto.shiftKey && !terminale.hasSelection())
    return true;
  if (terminale.hasSelection())
    copia_testo(terminale.getSelection(), dopo);
  return false;
}

// A file downloaded, named nome, with the bytes of a blob.
export function salva_file(blob, nome) {
  const scarica = document.createElement('a');
  scarica.href = URL.createObjectURL(blob);
  scarica.download = nome;
  document.body.append(scarica);
  scarica.click();
  scarica.remove();
  setTimeout(() => URL.revokeObjectURL(scarica.href), 60000);
}
