#include "app/app.h"

int runGame(int, char**) { return 0; }
