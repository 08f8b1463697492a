#pragma once

#include <span>
#include <string_view>

// Where the window shows each value: the version and frequency above the
// tabs, the calls on the CALL tab, the rest on the tab pages, each in the
// order its page shows them. Fields the window keeps hidden or computes
// from others (tone codes, the checksum, bytes it does not interpret) are
// on no page.

struct FieldPage {
    std::string_view title;
    // Registry names of single values, in the page's order.
    std::span<const std::string_view> fields = {};
    // The CALL tab: one column per value of a call, in the page's order;
    // the group calls' column holds an empty name where they have no such
    // value.
    std::span<const std::string_view> callColumns = {};
    std::span<const std::string_view> groupCallColumns = {};
};

std::span<const FieldPage> fieldPages();
