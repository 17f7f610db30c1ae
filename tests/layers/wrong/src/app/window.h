#pragma once
#include "exact/exact.h"
