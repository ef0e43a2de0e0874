#pragma once
// Whether the body of a recorded page keeps above its limit: the footer rule, or the bottom
// margin where no footer is drawn.
#include "platform/recording_device.h"

#include <functional>
#include <string>
#include <vector>

// One line for each body text whose box reaches below limitY; isBody tells the body's texts
// from the page's furniture.
std::vector<std::string> TextsBelowTheBodyLimit(const RecordedPage& page, double limitY,
                                                const std::function<bool(const RecordedText&)>& isBody);
