#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LookRotationMemo.h"
#include "engine/core/Transform.h"

namespace {

bool SameBits(const glm::quat& a, const glm::quat& b) {
    return std::memcmp(&a, &b, sizeof(glm::quat)) == 0;
}

// Whatever came before, the memo gives what LookRotation gives for this very direction: repeats, turns,
// a zero direction, and directions that differ only in the sign of a zero or in the last bit.
TEST(LookRotationMemoTest, GivesLookRotationOfEachDirectionBitForBit) {
    const float justAboveOne = std::nextafter(1.0f, 2.0f);
    const std::vector<glm::vec3> directions = {
        {0.0f, 0.0f, 1.0f},         {0.0f, 0.0f, 1.0f},   {1.0f, 0.0f, 0.0f},  {1.0f, 0.0f, -0.0f},
        {1.0f, 0.0f, 0.0f},         {0.0f, 0.0f, 0.0f},   {0.3f, 0.0f, -0.7f}, {0.3f, 0.0f, -0.7f},
        {justAboveOne, 0.0f, 0.0f}, {-0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f},
    };
    engine::LookRotationMemo memo;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const glm::vec3& d = directions[i];
        EXPECT_TRUE(SameBits(memo.Get(d), engine::Transform::LookRotation(d)))
            << "direction " << i << " (" << d.x << ", " << d.y << ", " << d.z << ")";
    }
}

}  // namespace
