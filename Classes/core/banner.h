#pragma once

// A host may show a banner along the top or bottom edge. Scenes are then squeezed to leave room for it.

namespace pomvale {

/// Starts without a banner, and has every later scene take the scale that a host reports.
void resetBanner();

namespace demoClass {

/// Squeezes the running scene to `ScalePixels` percent of its height, away from the banner's edge.
void ScaleMyView_Global();

}  // namespace demoClass
}  // namespace pomvale
