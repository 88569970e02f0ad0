#pragma once

#include "platform/core/engine.h"

// Marks the loading overlay of the menu; it has no behaviour of its own.
class LoadingListner : public engine::Behaviour<LoadingListner> {};
