#include "core/number_text_control.h"
