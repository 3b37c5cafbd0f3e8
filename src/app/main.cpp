#include "platform/home_folder.h"

int main() { return PrepareHomeFolder() ? 0 : 1; }
