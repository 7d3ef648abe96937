#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notification_center.h"

namespace {

using engine::NotificationCenter;

// Observers hear only their own name, in the order they were added, until removed; one that
// removes itself or another while a post runs changes only the posts that follow.
TEST(NotificationCenter, PostsReachTheirObserversInOrderUntilRemoved) {
    NotificationCenter centre;
    std::vector<std::string> heard;
    int second = 0;
    const int first = centre.addObserver("share", [&] {
        heard.push_back("first");
        centre.removeObserver(second);
    });
    second = centre.addObserver("share", [&] { heard.push_back("second"); });
    centre.addObserver("other", [&] { heard.push_back("other"); });

    centre.post("share");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    centre.post("share");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

    heard.clear();
    centre.removeObserver(first);
    centre.post("share");
    centre.post("nobody");
    EXPECT_TRUE(heard.empty());
    centre.post("other");
    EXPECT_EQ(heard, (std::vector<std::string>{"other"}));
}

// An observer added while a post runs hears the next post, not the running one.
TEST(NotificationCenter, AnObserverAddedDuringAPostHearsTheNextOne) {
    NotificationCenter centre;
    int late = 0;
    centre.addObserver("share", [&] {
        if (late == 0) centre.addObserver("share", [&] { ++late; });
    });
    centre.post("share");
    EXPECT_EQ(late, 0);
    centre.post("share");
    EXPECT_EQ(late, 1);
}

}  // namespace
