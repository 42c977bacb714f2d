// The named examples of each program, offered on the page: the lines typed, one at each
// prompt.
export const ESEMPI = {
  ostrel: [
    ['Da 0 a 0.1 \u00b7 From 0 to 0.1', ['0 0.1']],
    ['0.7 in memoria \u00b7 0.7 as stored', ['0.7 1']],
    ['Nessuna ascissa \u00b7 No abscissa', ['1 0']],
    ['La virgola: 0,5 \u00b7 The comma: 0,5', ['0,5 1']],
  ],
  vandry: [
    ['Un triangolo \u00b7 A triangle', ['0 0', '4 3', '8 0']],
    ['Punti coincidenti, stato 255 \u00b7 Coincident points, status 255', ['1 1', '2 2', '1 1']],
    ['Un lato verticale \u00b7 A vertical side', ['1 0', '1 2', '3 0']],
    ['La virgola: 0,5 \u00b7 The comma: 0,5', ['0,5 1']],
  ],
};
