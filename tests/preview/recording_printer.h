#pragma once
// Makes a recording printer the program's printer for one test and hands it back, so the
// test can read what was drawn.
#include "platform/printer.h"
#include "platform/recording_device.h"

#include <memory>

inline RecordingPrintDevice& UseRecordingPrinter(
    std::unique_ptr<RecordingPrintDevice> device = RecordingPrintDevice::Letter(300))
{
    RecordingPrintDevice& recording = *device;
    SetPrinterDevice(std::move(device));
    return recording;
}
