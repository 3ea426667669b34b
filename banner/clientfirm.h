// The client firm whose home page the banner opens until a rotation step names another target;
// the first link of the main dialog leads there too.
#pragma once

constexpr const char* kClientHomePage = "http://www.halvering.example/";
constexpr const char* kClientHomePageTip = "Halvering's Homepage";
