#include "VysvetlovaciModul.h"
