#pragma once
// What a reader of a recorded page would see as broken: two texts over each other, a text
// over a rule of the page, or a text that leaves the sheet. Each text's box is its cell as
// its font measures it, from its first to its last visible character.
#include "platform/recording_device.h"

#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

struct TextBox {
    QRectF box;
    const RecordedText* run = nullptr;
};

// The box of every run that shows a character.
std::vector<TextBox> TextBoxes(const RecordedPage& page);

// One line for each fault found on the page, naming the texts and their boxes; empty when
// the page is sound. Rules are the horizontal lines at least a quarter of the sheet long.
std::vector<std::string> LayoutFaults(const RecordedPage& page, QSize sheet);

// One line for each text whose box reaches below y (the body limit), leaving out the page's
// furniture (its footer), which isFurniture recognises.
std::vector<std::string> TextsBelow(const RecordedPage& page, double y,
                                    const std::function<bool(const RecordedText&)>& isFurniture);
