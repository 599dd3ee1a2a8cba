#ifndef VYSVETLOVACIMODUL_H
#define VYSVETLOVACIMODUL_H

#include "BazeZnalosti.h"

namespace VysvetlovaciModul {
} // namespace VysvetlovaciModul

#endif // VYSVETLOVACIMODUL_H
