// Names table rows after their "name" field, so failures read as the case they describe.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct RowName
{
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

// Prints a row as its name, so listings and failure messages show the case, not raw bytes.
#define PRINT_ROW_AS_NAME(Row)                                                                     \
    [[maybe_unused]] inline void PrintTo(const Row& row, std::ostream* out)                        \
    {                                                                                              \
        *out << row.name;                                                                          \
    }
