#include "minimiser/greedy.h"
