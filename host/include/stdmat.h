#pragma once
#include "imtl.h"
