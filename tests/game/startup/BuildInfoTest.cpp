/*
 * Checks how the version, the build number and the build time turn into the text shown to the
 * player. The fixture fills the shared build settings with different values for each platform, so
 * a wrong choice shows in the text. Labels are made inactive, initialised and then activated,
 * since they write their text on waking. The date cases at the end need no world and test the
 * conversion from day counts directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Core/ApplicationInfo.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildDateTime.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfo.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfoLabel.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/VersionText.h"
#include "tests/game/startup/StartupFixture.h"

using Velto::Utility::BuildDateTime;
using Velto::Utility::BuildInfo;
using Velto::Utility::BuildInfoDisplayType;
using Velto::Utility::BuildInfoLabel;

namespace {

class BuildInfoTest : public startup_test::StartupFixture {
protected:
    // The base constructor has already registered this same settings object, so changing it here
    // is enough for the labels to see the new values. The number "12" replaces the "7" set there.
    BuildInfoTest() {
        ApplicationInfo::Current().SetVersion("1.4");
        BuildInfo& info = buildSettings->Version;
        info.androidBuildNumber = 57;
        info.androidBuildTime = 45356.75;  // 2024-03-05 18:00
        info.iosBuildNumber = "12";
        info.iosBuildTime = 45000.5;  // 2023-03-15 12:00
        info.DataInUse = "sheet-1";
    }
    std::string Label(BuildInfoDisplayType type) {
        engine::GameObject& object = world().Scenes().CreateScene("Labels").CreateGameObject("Label");
        auto& text = object.AddComponent<engine::ui::Text>();
        // A marker text: a label that finds no build settings must leave it standing, and an empty
        // text would not show the difference.
        text.SetText("unchanged");
        object.SetActive(false);  // created before its label is set, awoken when shown
        object.AddComponent<BuildInfoLabel>().Init(&text, type);
        object.SetActive(true);
        // Read without a frame in between, so the label has to fill the text during SetActive
        // itself.
        return text.text();
    }
};

TEST_F(BuildInfoTest, AVersionLabelOnThePhoneReadsVersionDashBuildNumber) {
    ApplicationInfo::Current().SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Label(BuildInfoDisplayType::version), "1.4-57");
    // The hour is on a twelve-hour clock with no morning or evening mark: 18:00 reads 6-00.
    EXPECT_EQ(Label(BuildInfoDisplayType::version_date), "1.4-57 24-03-05-6-00");
    EXPECT_EQ(buildSettings->Version.VersionFull(), "1.4-57-sheet-1-24-03-05-6-00");
}

TEST_F(BuildInfoTest, ElsewhereTheIosNumberAndTimeCount) {
    ApplicationInfo::Current().SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Label(BuildInfoDisplayType::version), "1.4-12");
    EXPECT_EQ(Label(BuildInfoDisplayType::version_date), "1.4-12 23-03-15-12-00");
    ApplicationInfo::Current().SetPlatform(RuntimePlatform::LinuxPlayer);
    // A desktop platform has no number of its own and falls to the iOS one.
    EXPECT_EQ(buildSettings->Version.BuildNumber(), "12");
}

TEST_F(BuildInfoTest, WithoutBuildSettingsTheLabelIsLeftAlone) {
    engine::Resources::Unregister(Velto::Utility::BuildSettings::kResourceName);
    EXPECT_EQ(Label(BuildInfoDisplayType::version), "unchanged");
}

TEST_F(BuildInfoTest, VersionTextShowsTheApplicationVersion) {
    engine::GameObject& object = world().Scenes().CreateScene("Labels").CreateGameObject("Version");
    object.SetActive(false);
    auto& text = object.AddComponent<engine::ui::Text>();
    object.AddComponent<Velto::Utility::VersionText>();
    object.SetActive(true);
    EXPECT_EQ(text.text(), "1.4");
}

TEST(ApplicationInfoTest, TheVersionIsTheProjectsOwn) {
    // A new object is asked, not Current(), because the fixture above sets the version of the
    // current one.
    EXPECT_EQ(ApplicationInfo().version(), "1.4");
}

TEST(BuildDateTimeTest, AutomationDatesBecomeStamps) {
    struct Case {
        double days;
        const char* stamp;
    };
    // Days count from 1899-12-30, so 2.0 is the first of January 1900. Midnight (0.0) and noon
    // (45356.5) both read 12-00. For a negative count the fraction still runs forward in the day:
    // -1.25 is one day back, then a quarter day on, giving the 29th at 6:00. The sum with 13/24
    // and 7/1440 is 13:07 and guards against losing a minute to rounding.
    for (const Case& c :
         {Case{0.0, "99-12-30-12-00"}, Case{45356.5, "24-03-05-12-00"}, Case{45356.75, "24-03-05-6-00"},
          Case{45356.0 + 13.0 / 24 + 7.0 / 1440, "24-03-05-1-07"}, Case{-1.25, "99-12-29-6-00"},
          Case{2.0, "00-01-01-12-00"}}) {
        EXPECT_EQ(BuildDateTime::FromOADate(c.days).Format(BuildInfo::kTimeFormat), c.stamp) << c.days;
    }
    EXPECT_EQ(BuildDateTime::FromOADate(45356.75).Format("yyyy-MM-dd HH:mm:ss"), "2024-03-05 18:00:00");
}

}  // namespace
