#include "InferencniModul.h"

int main(int argc, char *argv[]) { return InferencniModul::app(argc, argv); }
