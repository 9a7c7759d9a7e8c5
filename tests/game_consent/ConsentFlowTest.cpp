/*
 * Plays through the consent panels of the shipped prefab by pressing buttons, moving the age
 * slider and sending keys, then reads the answers back from the preferences. Answers stored
 * beforehand and the device's country decide whether a panel opens and which one, so tests set
 * both before they build the object. GDPRMain holds the settings and a callback that reports the
 * finished answers, while GDPRUI shows the panels. The callback and the switch for unanswered runs
 * are static and outlast a scene, so the fixture sets them anew for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputSystem.h"
#include "engine/net/UrlOpener.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/consent/GDPRMain.h"
#include "game/consent/GDPRUI.h"
#include "support/GameManagers.h"
#include "support/GameSceneTest.h"

using Corvane::GDPR::GDPRMain;
using Corvane::GDPR::GDPRUI;

namespace {

// The shipped consent object, with the settings a test gives its consent component.
class ConsentFlow : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // English texts with Germany as the country, so tests start inside the Union unless they
        // choose another locale.
        engine::Platform::SetLocale("en_DE");
        GDPRMain::AssumeConsentWhenUnanswered = false;
        GDPRMain::_onFilledConsentsAction = [this] { ++callbacks_; };
    }
    // The callback captures this fixture, so it is cleared before the fixture goes away.
    void TearDown() override {
        GDPRMain::_onFilledConsentsAction = nullptr;
        GameSceneTest::TearDown();
    }

    // Loads the consent object with the given settings laid over the prefab's component of the
    // same type. Preferences and locale must be set before, since the component reads them as it
    // starts. Tests call this repeatedly and rely on Load replacing the earlier objects.
    void Build(const nlohmann::json& settings = nlohmann::json::object()) {
        nlohmann::json main = settings;
        main["type"] = "GDPRMain";
        scene->Load({{"objects", {{{"name", "GDPR"}, {"template", "_Prefabs/UI/GDPR"}, {"components", {main}}}}}});
        scene->Tick(1.f / 60);
    }

    // Tests pass -1 for an answer that has not been given.
    static void Store(int analytics, int ads, int age) { testing_support::StoreConsent(analytics, ads, age); }
    // Gives one character per answer, in the order analytics, ads, age, and "-" where no key is
    // stored. "011" means analytics refused, ads allowed and old enough.
    static std::string Stored() {
        auto& p = engine::Preferences::Instance();
        std::string s;
        for (const char* k :
             {GDPRMain::AnalyticsConsentKey, GDPRMain::AdvertisementConsentKey, GDPRMain::AppropriateAgeKey})
            s += p.HasKey(k) ? std::to_string(p.GetInt(k)) : "-";
        return s;
    }

    // Looked up on each call instead of being kept, because Build replaces the object.
    GDPRUI* Ui() { return scene->Find("GDPR")->GetComponent<GDPRUI>(); }
    GDPRMain* Main() { return scene->Find("GDPR")->GetComponent<GDPRMain>(); }
    std::string Panel() { return Ui()->ShownPanelName(); }
    // Presses a button of the panels as a player does; false when it is not there to press.
    bool Press(const std::string& path) {
        engine::GameObject* go = scene->Find("/GDPR/Canvas/" + path);
        auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        return button && button->Press();
    }
    std::string Label(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
    bool AnalyticsLooksOn() {
        // Exactly the first of the two groups has to be active; both or neither does not count as
        // on.
        return Ui()->_analyticsToggleGroups[0]->activeSelf() && !Ui()->_analyticsToggleGroups[1]->activeSelf();
    }
    void ChooseAge(float age) { Ui()->controls.ageSlider->SetValue(age); }

    int callbacks_ = 0;
};

TEST(ConsentCountry, MemberStatesByTheirExactCode) {
    for (const char* code : {"DE", "GR", "AT", "LV", "FR"}) EXPECT_TRUE(GDPRMain::IsEuropeanUnionMember(code)) << code;
    // Codes are compared exactly, without changing case or cutting longer ones. EL is used for
    // Greece in Union texts, but the country code in a locale is GR.
    for (const char* code : {"de", "GB", "EL", "CH", "", "DEU"})
        EXPECT_FALSE(GDPRMain::IsEuropeanUnionMember(code)) << code;
}

TEST_F(ConsentFlow, AllThreeAnswersStoredRunTheCallbackOnceAndOpenNoPanel) {
    Store(1, 0, 1);
    Build();
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(Ui()->IsShown());
    // Cleared: a later submit reaches only a callback registered anew.
    GDPRMain::HandleConsents(true, true, true);
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(ConsentFlow, AnyMissingAnswerOpensThePanelsAndWaits) {
    for (const auto& [analytics, ads, age] : {std::tuple{1, 1, -1}, {-1, 1, 1}, {-1, -1, -1}}) {
        // Answers from the round before would otherwise fill the gap this round is about.
        engine::Preferences::Instance().DeleteAll();
        Store(analytics, ads, age);
        callbacks_ = 0;
        GDPRMain::_onFilledConsentsAction = [this] { ++callbacks_; };
        Build();
        EXPECT_EQ(Panel(), "Gdpr1Panel") << analytics << ads << age;
        EXPECT_EQ(callbacks_, 0);
        // More frames show that the panel keeps waiting, and that the callback was not merely a
        // frame late.
        for (int i = 0; i < 10; ++i) scene->Tick(1.f / 60);
        EXPECT_EQ(callbacks_, 0);
    }
}

TEST_F(ConsentFlow, AnUnansweredRunTakesOnlyTheMissingAnswersAsGiven) {
    Store(0, -1, -1);
    GDPRMain::AssumeConsentWhenUnanswered = true;
    Build();
    // The switch matters just while the object starts, so it is put back at once.
    GDPRMain::AssumeConsentWhenUnanswered = false;
    // The stored refusal for analytics stays 0; the two missing answers become 1.
    EXPECT_EQ(Stored(), "011");
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(Ui()->IsShown());
}

TEST_F(ConsentFlow, AcceptOnTheFirstPanelStoresAllYesRunsTheCallbackOnceAndHides) {
    Build({{"GameName", "Corner Shop"}});
    EXPECT_EQ(Label(Ui()->_gdpr1AcceptButton), "Accept");
    // rfind with position 0 finds the text at the very start or not at all, so this checks that
    // the description begins with the configured name.
    EXPECT_EQ(Label(Ui()->_gdpr1Description).rfind("Corner Shop is free", 0), 0u);
    ASSERT_TRUE(Press("Gdpr1Panel/AcceptButton"));
    EXPECT_EQ(Stored(), "111");
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(Ui()->IsShown());
    // Besides what IsShown reports, the parent object of the panels must be switched off.
    EXPECT_FALSE(Ui()->_gdprParentPanel->activeSelf());
}

TEST_F(ConsentFlow, ManageDataStoresTheToggledChoicesAndTheEnterKeyAccepts) {
    Build();
    ASSERT_TRUE(Press("Gdpr1Panel/ManageDataButton"));
    EXPECT_EQ(Panel(), "Gdpr2Panel");
    EXPECT_TRUE(AnalyticsLooksOn());
    // Analytics starts as on, so one press refuses it. Going back and opening the panel again must
    // keep that refusal, which the "011" at the end proves.
    ASSERT_TRUE(Press("Gdpr2Panel/Scroll/Content/AnalyticsRow/Toggle"));
    EXPECT_FALSE(AnalyticsLooksOn());
    ASSERT_TRUE(Press("Gdpr2Panel/BackButton"));
    EXPECT_EQ(Panel(), "Gdpr1Panel");
    ASSERT_TRUE(Press("Gdpr1Panel/ManageDataButton"));
    // The enter key reaches the accept button through the focus, so the panel has to set the focus
    // each time it opens.
    EXPECT_EQ(Ui()->FocusedButton(), Ui()->controls.acceptChoices.get());
    auto& input = scene->System<engine::input::InputSystem>();
    input.Dispatch({engine::input::InputEventType::KeyDown, 0, {}, "enter"});
    EXPECT_EQ(Stored(), "011");
    EXPECT_EQ(callbacks_, 1);
}

// The age panel opens when age control is on and the target age lies below the country's limit, 16
// in the Union and 13 elsewhere. A target of 15 is below 16 in Germany but not below 13 in
// Britain, and 16 in France is not below 16.
TEST_F(ConsentFlow, PanelChoiceByAgeControlTargetAgeAndCountry) {
    struct Case {
        bool ageControl;
        int targetAge;
        const char* locale;
        const char* panel;
    } cases[] = {
        {true, 15, "de_DE", "AgePanel"},
        {true, 15, "en_GB", "Gdpr1Panel"},
        {true, 12, "en_US", "AgePanel"},
        {true, 16, "fr_FR", "Gdpr1Panel"},
        {false, 10, "de_DE", "Gdpr1Panel"},
        {true, 15, "C", "AgePanel"},  // a device that tells no country counts as in the Union
    };
    for (const auto& c : cases) {
        engine::Platform::SetLocale(c.locale);
        Build({{"AgeControl", c.ageControl}, {"TargetAge", c.targetAge}});
        EXPECT_EQ(Panel(), c.panel) << c.targetAge << " " << c.locale;
    }
    // The panels' component first on the object: the country is still known before they choose.
    nlohmann::json object = *engine::Resources::LoadJson("_Prefabs/UI/GDPR");
    auto& components = object["components"];
    std::reverse(components.begin(), components.end());
    // The lines below address the other component as index 1, which holds only if the reversal put
    // GDPRUI first.
    ASSERT_EQ(components[0]["type"], "GDPRUI");
    components[1]["AgeControl"] = true;
    components[1]["TargetAge"] = 15;
    // The target of 15 tells the outcomes apart: if the country were still unknown, it would count
    // as in the Union and the age panel would open.
    engine::Platform::SetLocale("en_GB");
    // Emptying the scene first makes sure that the lookup by name finds the new copy.
    scene->Load({{"objects", nlohmann::json::array()}});
    // Copied as a template copy is, so its paths start at its own root.
    scene->InstantiateJson(object);
    EXPECT_EQ(Panel(), "Gdpr1Panel");
}

TEST_F(ConsentFlow, AgeAnswerDecidesWhatIsStored) {
    struct Case {
        const char* locale;
        int age;
        const char* stored;
    } cases[] = {
        {"de_DE", 15, "000"},
        {"de_DE", 16, "111"},
        {"en_US", 12, "000"},
        {"en_US", 13, "111"},
    };
    for (const auto& c : cases) {
        engine::Preferences::Instance().DeleteAll();
        engine::Platform::SetLocale(c.locale);
        // A target age of 12 is below both limits, so the age panel opens in each case whatever
        // the country.
        Build({{"AgeControl", true}, {"TargetAge", 12}});
        ASSERT_EQ(Panel(), "AgePanel");
        // Untouched, the slider answers nothing: confirming is not possible yet.
        EXPECT_FALSE(Press("AgePanel/OkButton"));
        ChooseAge(static_cast<float>(c.age));
        EXPECT_EQ(Label(Ui()->_ageText), std::to_string(c.age));
        ASSERT_TRUE(Press("AgePanel/OkButton"));
        EXPECT_EQ(Panel(), "Gdpr1Panel");
        const bool adult = std::string(c.stored) == "111";
        // A player below the limit gets no button for managing data, and accepting then stores
        // three zeros; from the limit on, the button is there and accepting stores three ones.
        EXPECT_EQ(Ui()->_gdpr1ManageData->gameObject()->activeSelf(), adult) << c.locale << c.age;
        ASSERT_TRUE(Press("Gdpr1Panel/AcceptButton"));
        EXPECT_EQ(Stored(), c.stored) << c.locale << " " << c.age;
    }
    engine::Preferences::Instance().DeleteAll();
    Build({{"AgeControl", true}, {"TargetAge", 12}});
    ChooseAge(20);
    // Moving the slider back to 0 withdraws the answer: the number is replaced by the blank mark
    // and the age can no longer be confirmed.
    ChooseAge(0);
    EXPECT_EQ(Label(Ui()->_ageText), "_ _");
    EXPECT_FALSE(Press("AgePanel/OkButton"));
}

TEST_F(ConsentFlow, ExpressPopupIsDoneWithAnAdultsAge) {
    Build({{"AgeControl", true}, {"TargetAge", 12}, {"ExpressGDPRPopup", true}});
    ChooseAge(30);
    // With the express setting, confirming an adult's age skips the first panel: all three answers
    // are stored as yes without another press.
    ASSERT_TRUE(Press("AgePanel/OkButton"));
    EXPECT_EQ(Stored(), "111");
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(Ui()->IsShown());
}

TEST_F(ConsentFlow, FromTheSettingsThePanelsShowTheStoredChoicesOnlyForAnAdult) {
    for (const int age : {0, -1}) {
        engine::Preferences::Instance().DeleteAll();
        Store(1, 1, age);
        Build();
        // The comparison is false for both ages, so the first launch ends with an under-age answer
        // and the later call must not open anything.
        GDPRMain::HandleConsents(true, true, age == 1);  // the first launch's answers
        GDPRMain::EnableGdprPanel();
        EXPECT_FALSE(Ui()->IsShown()) << age;
    }
    engine::Preferences::Instance().DeleteAll();
    Store(0, 1, 1);
    Build();
    // Building with three stored answers has already used up the fixture's callback, so a second
    // one is registered to count what happens from the settings.
    ASSERT_EQ(callbacks_, 1);
    int changed = 0;
    GDPRMain::SetOnFilledConsentsAction([&] { ++changed; });
    GDPRMain::EnableGdprPanel();
    EXPECT_EQ(Panel(), "Gdpr2Panel");
    EXPECT_FALSE(AnalyticsLooksOn());
    // Accepting without touching a toggle must hand back the stored choices, not the yes that a
    // first launch starts with.
    ASSERT_TRUE(Press("Gdpr2Panel/AcceptButton"));
    EXPECT_EQ(Stored(), "011");  // what the player refused stays refused
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(ConsentFlow, PartnerRowsAreBuiltOnceWithTheirPolicyLinks) {
    // Three partners cover the cases: one with a link, one without a name, which gets no row, and
    // one without a link, which goes to the advertising list.
    Build({{"_partnersData",
            {{{"PartnerName", "Metrics"}, {"PartnerPolicyLink", "https://m.example/p"}, {"IsAnalyticsPartner", true}},
             {{"PartnerName", ""}, {"PartnerPolicyLink", "https://nobody.example"}, {"IsAnalyticsPartner", true}},
             {{"PartnerName", "Ads"}, {"IsAnalyticsPartner", false}}}}});
    const auto rows = [](const engine::Ref<engine::ui::RectTransform>& content) {
        std::vector<std::string> texts;
        for (engine::Transform* t : content->transform()->children())
            texts.push_back(t->gameObject()->GetComponent<engine::ui::Text>()->text());
        return texts;
    };
    EXPECT_EQ(rows(Ui()->_analyticsPartnersContent), std::vector<std::string>{"● Metrics\nhttps://m.example/p"});
    EXPECT_EQ(rows(Ui()->_advertisementPartnersContent), std::vector<std::string>{"● Ads"});
    const auto* linked = Ui()->_analyticsPartnersContent->transform()->children()[0]->gameObject();
    // A row with a link holds two lines of text and is 90 high.
    EXPECT_EQ(linked->GetComponent<engine::ui::RectTransform>()->sizeDelta, (engine::Vec2{700, 90}));
    Press("Gdpr1Panel/AcceptButton");
    // Opening the panels a second time must not add the rows again.
    Ui()->EnableGdprPanel(true);
    EXPECT_EQ(rows(Ui()->_analyticsPartnersContent).size(), 1u);
}

TEST_F(ConsentFlow, PolicyLinksGoToTheUrlOpener) {
    Build();
    // A path inside the test's own folder that leads to no program makes opening fail, so the
    // address shows up in the log and no browser starts.
    engine::net::UrlOpener::SetOpener((folder.path() / "no-such-opener").string());
    engine::LogCapture log;
    EXPECT_TRUE(Press("Gdpr1Panel/PrivacyPolicy"));
    EXPECT_TRUE(Press("Gdpr1Panel/TermsOfService"));
    // The opener is shared by the whole process, so it is put back before the checks.
    engine::net::UrlOpener::SetOpener("xdg-open");
    EXPECT_TRUE(log.Contains("GDPR: cannot open the address https://example.com/storegame/privacy"));
    EXPECT_TRUE(log.Contains("GDPR: cannot open the address https://example.com/storegame/terms"));
    // A link that cannot be opened leaves the consent question on screen.
    EXPECT_TRUE(Ui()->IsShown());
}

}  // namespace
