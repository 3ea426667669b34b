// Base for picture tests: every test has to end with no global memory block left alive.
#pragma once

#include "platform/globalmemory.h"

#include <gtest/gtest.h>

class NoLiveBlocks : public testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(LiveGlobalBlockCount(), 0u) << "global memory blocks left alive";
    }
};

template <class Row>
class NoLiveBlocksWithParam : public NoLiveBlocks, public testing::WithParamInterface<Row>
{};
