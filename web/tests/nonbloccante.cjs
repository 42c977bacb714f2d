// Loaded before esegui.mjs by the page's tests (node --require): node opens standard output,
// when it is a pipe, in non-blocking mode, and the program's writes then go to it so.
process.stdout;
