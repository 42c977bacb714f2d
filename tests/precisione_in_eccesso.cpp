// Compiled by a test with x87 arithmetic, which must stop at the refusal in reale.h.
#include "reale.h"
