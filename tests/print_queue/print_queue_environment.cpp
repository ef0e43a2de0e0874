/*
 * Keeps one print queue alive from before the first test until after the last; SharedPrintQueue
 * dereferences its pointer, so call it only between SetUp and TearDown.
 */
#include "print_queue_environment.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<PrivatePrintQueue>& Queue()
{
    static std::unique_ptr<PrivatePrintQueue> queue;
    return queue;
}

class PrintQueueEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        Queue() = std::make_unique<PrivatePrintQueue>();
        qputenv("CUPS_SERVER", Queue()->ServerSocket().toLocal8Bit());
    }
    void TearDown() override { Queue().reset(); }
};

// GoogleTest owns the registered environment and deletes it.
const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PrintQueueEnvironment);

} // namespace

PrivatePrintQueue& SharedPrintQueue() { return *Queue(); }
