// This program keeps its data folder and device language apart from the machine.
#include "support/TestDataFolder.h"
