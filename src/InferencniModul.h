#ifndef INFERENCNIMODUL_H
#define INFERENCNIMODUL_H

namespace InferencniModul {

// Runs the program; returns the event loop's exit code.
int app(int argc, char *argv[]);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_H
