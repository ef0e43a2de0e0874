#pragma once
// One scheduler for every test of this program, up and named in CUPS_SERVER before the first
// test makes the printer: libcups reads the variable once, when it is first asked for a
// printer.
#include "private_print_queue.h"

PrivatePrintQueue& SharedPrintQueue();
