/* Common controls: only their initialisation is called. */
#ifndef COMMCTRL_H
#define COMMCTRL_H
#include "windows.h"
#endif
