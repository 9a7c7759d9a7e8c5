// storegame-screens: a picture of one screen of the game as a player meets it, for
// checking the layout by eye in both orientations. It runs the game scene in a window
// over a fresh data folder, opens the screen through the game's own operations and
// writes the last frame as a PNG.
//   storegame-screens --screen NAME --out FILE [--size WxH] [--locale CODE]
//   NAME: price, price-error, settings, dayend, bonus, dialog, warehouse, warehouse-empty,
//         services, hire (the cashier hire for three days),
//         tutorial (the first step, facing what its arrow points at), quest (one just completed),
//         tutorial-quest (both panels), tutorial-shop (a step over the computer),
//         tutorial-price (a step over the price editor), controls (the first run's introduction),
//         fueling (a car being fuelled), washing (a hand wash under way), and the computer's pages of
//         the fuel station and the car wash as a game that opened them would show them:
//         fuel-supplies, fuel-licences, pump-upgrades, car-wash, and sections (the page they share with the
//         store's sections),
//         job-offer, job-details, job-repair, job-claim (a workshop job's screens over its
//         client: the offer, the part missing, the last minutes of the repair, the claim)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/ui/UIDraw.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientSpawner.h"
#include "game/store/premises/Environment.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/consent/GDPRMain.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/carwash/WashingProgressUI.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/FuelingMinigameManager.h"
#include "game/expansion/fuel/FuelingScreen.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/quests/QuestsManager.h"
#include "game/scene/FollowingObject.h"
#include "game/tutorial/TutorialManager.h"
#include "game/save/QuestDatabox.h"
#include "game/save/DataSaver.h"
#include "game/text/LocalizationService.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/screens/DialogScreen.h"
#include "game/ui/screens/EditPriceScreen.h"
#include "game/ui/screens/IncomeBonusScreen.h"
#include "game/ui/services/BuyWorkerScreen.h"
#include "game/ui/services/StoreServiceView.h"
#include "game/ui/services/StoreServicesView.h"
#include "game/ui/shop/ShopScreen.h"

namespace {

// The fuel station's and the car wash's screens, filled as a game that opened them would
// fill them; false for another name.
bool OpenSupplies(game::MainUIManager& ui, const std::string& screen) {
    const auto* petrol = game::Catalogue::Main().Get<game::FuelType>(700);
    auto* cisterns = game::CisternsManager::Instance();
    if (screen == "fueling") {
        if (cisterns) cisterns->FindCisternWithFuelType(petrol)->SetFillAmount(420, false);
        auto* minigame = game::FuelingMinigameManager::Instance();
        minigame->StartNew(nullptr, petrol, {});
        minigame->FueledAmount = 12.5f;
        ui.FuelingScreen->RenderLabels();
        return true;
    }
    if (screen == "washing") {
        ui.WashingProgress->Show();
        ui.WashingProgress->Render(0.42f);
        return true;
    }
    const std::vector<std::string> pages = {"sections", "fuel-supplies", "fuel-licences", "pump-upgrades", "car-wash"};
    const auto page = std::find(pages.begin(), pages.end(), screen);
    if (page == pages.end()) return false;
    auto* supply = game::FuelSupplyManager::Instance();
    auto* wash = game::WashingStationsManager::Instance();
    auto* fluidOrders = game::CleaningFluidOrdersManager::Instance();
    if (!supply || !wash || !fluidOrders || !cisterns) return false;
    cisterns->FindCisternWithFuelType(petrol)->SetFillAmount(320, false);
    game::ShopScreen& shop = *ui.ShopScreen;
    shop.InitFuelSupplyLicences(game::Catalogue::Main().FuelSupplyLicenses());
    shop.InitFuelOrdersProducts(supply->LoadAllOrderProducts());
    shop.RenderFuelEntries();
    shop.InitGasPumpsUpgradesProducts(game::GasPumpsManager::Instance()->GasPumpUpgrades());
    shop.InitCleaningFluidsOrdersProducts(fluidOrders->CleaningFluidOrdersData());
    shop.RenderCleaningFluidsEntries();
    wash->IncreaseCleaningFluidAmount(0, 140);
    fluidOrders->StartOrder(fluidOrders->CleaningFluidOrdersData().front());
    ui.ShowComputerScreen();
    shop.ForceTab(shop.fuelSuppliesTab);
    shop.ForceManagementTab(static_cast<int>(page - pages.begin()));
    return true;
}

// The workshop open with its jobs switched on, and a job client of the look of the first
// customer at the first waiting point, the player before it; its screen opens as a tap
// opens it: the offer of coffee, its details while the part is missing or under repair,
// or its claim.
bool OpenJobScreen(const std::string& screen) {
    auto* jobs = game::JobsManager::Instance();
    auto* director = game::ClientManager::Instance();
    game::StoreService* workshop = game::StoreServiceCatalogue::Main().Get("Service_Workshop");
    if (!jobs || !director || !director->ClientSpawner || director->jobClientsWaitingPoints.empty() || !workshop)
        return false;
    workshop->StartService();
    director->IsJobClientsSpawningEnabled = false;  // no one else comes into the picture
    jobs->jobsEnabled = true;
    jobs->Init();
    engine::GameObject* go = director->ClientSpawner->SpawnClient(0);
    auto* client = go ? go->GetComponent<game::JobClient>() : nullptr;
    if (!client) return false;
    const engine::Transform* point = director->jobClientsWaitingPoints.front()->transform();
    go->transform()->SetPositionAndRotation(point->position(), point->rotation());
    client->Init(0);
    client->SetWantedProductId(21);
    client->WaitingPoint = director->jobClientsWaitingPoints.front();
    director->jobOfferingClients.emplace_back(client);
    if (game::PlayerObject* player = game::PlayerManager::Instance()->GetPlayerObject()) {
        player->transform()->SetPosition(point->position() + point->forward() * 1.6f + engine::Vec3{0, 0.02f, 0});
        player->transform()->SetForward(-point->forward());
    }
    if (screen == "job-offer") {
        client->StartJobNegotiationsDialog();
        return true;
    }
    jobs->OnAcceptedJob(client, 20.f);
    game::ActiveJobDatabox* job = client->GetJobData();
    if (!job) return false;
    if (screen == "job-details") {
        game::Catalogue::Main().GetProductData(21)->SetMyStorePrice(8.49f);
        game::DataSaver::Instance()->AddWarehouseProduct(21, 3);
        client->StartJobDetailsDialog();
        return true;
    }
    job->IncreaseOwnedProductCount(1);
    if (screen == "job-repair") {
        // In the last three minutes, where the video speed-up is offered too.
        job->Timer = 150.f;
        client->StartJobDetailsDialog();
        return true;
    }
    if (screen != "job-claim") return false;
    jobs->SpeedUpActiveJob(job);
    client->StartCompletedJobClaimDialog();
    return true;
}

bool Open(game::MainUIManager& ui, const std::string& screen) {
    game::GameManager* gm = game::GameManager::Instance();
    game::DataSaver* saver = game::DataSaver::Instance();
    if (screen == "price" || screen == "price-error") {
        gm->ShowPriceChangeLabel(game::Catalogue::Main().GetProductData(1));
        if (screen == "price-error") {
            // A price with a fee the player cannot pay, confirmed.
            saver->DecreasePremium(saver->GetPremium());
            ui.PriceScreen->UpdateSlider(ui.PriceScreen->maxValue);
            ui.PriceScreen->ConfirmPrice();
        }
    } else if (screen == "settings") {
        ui.ShowSettings();
    } else if (screen == "dayend") {
        ui.ShowDayEnd();
    } else if (screen == "bonus") {
        ui.IncomeBonusScreen->Show();
    } else if (screen == "dialog") {
        // As a talking NPC opens it: the on-screen controls go first.
        ui.HideControls();
        ui.DialogScreen->SetContext({"UI_WELCOME_TEXT", "UI_START", nullptr});
        ui.DialogScreen->Show();
    } else if (screen == "warehouse" || screen == "warehouse-empty") {
        if (screen == "warehouse")
            for (int id : {1, 2, 3, 4, 5}) saver->AddWarehouseProduct(id, id * 7);
        ui.ShowWarehouse();
    } else if (screen == "tutorial") {
        // Standing back from what the first step's arrow points at, facing it.
        gm->ShowTutorial();
        game::TutorialManager* tutorial = game::TutorialManager::Instance();
        game::PlayerObject* player = game::PlayerManager::Instance()->GetPlayerObject();
        if (!player || tutorial->tutorialArrows.empty() || !tutorial->tutorialArrows.front()->followedTransform)
            return false;
        const engine::Vec3 at = tutorial->tutorialArrows.front()->followedTransform->transform()->position();
        engine::Vec3 from = player->transform()->position();
        engine::Vec3 flat = at - from;
        flat.y = 0;
        from = at - glm::normalize(flat) * 2.6f;
        from.y = player->transform()->position().y;
        player->transform()->SetPosition(from);
        player->transform()->SetForward(glm::normalize(flat));
    } else if (screen == "quest") {
        game::QuestDatabox* record = saver->GetQuestsData();
        record->ActiveQuestId = "SELL_PRODUCTS_60";
        record->QuestProgress = 57;
        game::QuestsManager::Instance()->Init();
        gm->OnProductsSell.Raise(4);
    } else if (screen == "tutorial-shop") {
        // The second step asks for goods in the cart while the computer is open.
        saver->IncreaseTutorialStep();
        saver->IncreaseTutorialStep();
        gm->ShowTutorial();
        gm->OpenComputer();
    } else if (screen == "controls") {
        ui.ControlsTutorialScreen->Show();
    } else if (screen == "tutorial-price") {
        // The price step while the price editor is open.
        while (saver->GetTutorialStep() < 9) saver->IncreaseTutorialStep();
        gm->ShowTutorial();
        gm->ShowPriceChangeLabel(game::Catalogue::Main().GetProductData(1));
    } else if (screen == "tutorial-quest") {
        // Both panels at once: a quest kept in the save while the tutorial runs.
        game::QuestDatabox* record = saver->GetQuestsData();
        record->ActiveQuestId = "SELL_PRODUCTS_60";
        record->QuestProgress = 12;
        game::QuestsManager::Instance()->Init();
        gm->ShowTutorial();
    } else if (screen.rfind("job-", 0) == 0) {
        return OpenJobScreen(screen);
    } else if (screen == "services" || screen == "hire") {
        ui.ShowComputerScreen();
        ui.ShopScreen->ForceTab(5);
        if (screen == "hire") {
            const auto& cards = ui.ShopScreen->StoreServicesView->Views();
            if (cards.empty() || !cards.front()) return false;
            cards.front()->Buy();
            ui.BuyWorkerScreen->OnPlusClick();
            ui.BuyWorkerScreen->OnPlusClick();
        }
    } else {
        return OpenSupplies(ui, screen);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string screen, out, locale;
    int width = 1280, height = 720;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--screen") screen = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else if (a == "--size") std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        else if (a == "--locale") locale = argv[i + 1];
    }
    if (screen.empty() || out.empty()) {
        std::fprintf(stderr, "usage: storegame-screens --screen NAME --out FILE [--size WxH] [--locale CODE]\n");
        return 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("storegame-screens-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Platform::SetDataFolder(folder);
    engine::sdk::SdkEnvironment::SetDataFolder(folder);
    engine::Log::SetConsole(false);
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
    if (!locale.empty() &&
        !(game::LocalizationService::Initialize() && game::LocalizationService::SetSelectedLocale(locale))) {
        std::fprintf(stderr, "no language %s in the string table\n", locale.c_str());
        return 2;
    }

    engine::Window::Options wo;
    wo.title = "Store";
    wo.width = width;
    wo.height = height;
    auto window = engine::Window::Open(wo);
    if (!window) return 1;
    engine::Renderer renderer;
    int status = 0;
    {
        engine::Scene scene;
        scene.LoadFromResource("Scenes/Game");
        const auto frame = [&](bool last) {
            window->PollEvents(scene);
            scene.Tick(1.f / 60.f);
            renderer.Render(scene, window->drawableWidth(), window->drawableHeight());
            window->BeginFrame();
            // As the game draws: the world's labels first, the interface over them.
            renderer.DrawOverlay(scene);
            engine::ui::Draw(scene, window->width(), window->height());
            window->EndFrame();
            if (last && !engine::WritePng(out, window->drawableWidth(), window->drawableHeight(),
                                          renderer.ReadPixels(window->drawableWidth(), window->drawableHeight())))
                status = 1;
            window->Present();
        };
        for (int f = 0; f < 90; ++f) frame(false);
        game::GameManager* gm = game::GameManager::Instance();
        // Past the first run's welcome, in the in-game display, where the player is.
        if (gm) gm->ShowInGame();
        for (int f = 0; f < 30; ++f) frame(false);
        if (!gm || !gm->mainUIManager || !Open(*gm->mainUIManager, screen)) {
            std::fprintf(stderr, "cannot open the screen %s\n", screen.c_str());
            status = 2;
        } else {
            for (int f = 0; f < 40; ++f) frame(f == 39);
        }
    }
    std::filesystem::remove_all(folder);
    if (status == 0) std::printf("screenshot %s\n", out.c_str());
    return status;
}
