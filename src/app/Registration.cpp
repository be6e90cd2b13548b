#include "app/Registration.h"

void RegisterAllTypes() {}
