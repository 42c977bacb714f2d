// Compiled by the tests with arithmetic that reale.h refuses, which must stop at the refusal.
#include "reale.h"
