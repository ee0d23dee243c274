#pragma once

#include "core/prelude.h"

namespace pomvale {

/// Adds the tank's water and its four swimming fish, and returns them.
std::vector<Node*> fillTank(Node* scroll_layer);

}  // namespace pomvale
