#pragma once

// Stored settings: the Store interface with Prefs(), and its two implementations.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreInterface.h"
