#pragma once
// The owner of a registry key that the program opened or created, closed with RegCloseKey.
// Never give it a predefined key such as HKEY_CURRENT_USER.
#include <windows.h>

#include "core/owned_handle.h"

using OwnedKey = OwnedHandle<HKEY, RegCloseKey>;
