#pragma once

#include <map>
#include <string>
#include <string_view>

#include "physics/body.h"

namespace gbox2d {

/// The fixtures of named bodies, read from shape files (see docs/assets.md). What is missing or damaged is logged, and
/// gives no fixture.
class GB2ShapeCache {
public:
    static GB2ShapeCache* getInstance();

    /// Replaces what is known of the bodies that the file names.
    void addShapesWithFile(std::string_view file);
    void addFixturesToBody(physics::Body body, std::string_view name) const;

private:
    std::map<std::string, std::vector<physics::Fixture>, std::less<>> bodies_;
};

}  // namespace gbox2d
