// The layer shell's generated header, which names an argument "namespace", a keyword of C++.
#pragma once

#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace
