#pragma once

#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

/// The real game against servers of the test's choice, over real sockets.
class ServerTest : public GameTest {
protected:
    void RestartWith(ServerSettings settings) {
        run.options.settings = std::move(settings);
        Restart();
    }

    void Fill(std::string_view field, std::string text) {
        player.Tap(field);
        player.Type(std::move(text));
    }

    /// Long enough for a chain of requests to end, and for a window to open or close.
    void Settle() { StepSeconds(0.4f); }

    /// `text` is a text's name or its id in digits.
    static testing::AssertionResult Tipped(std::string_view text) {
        if (GameTopTip::Shown() == LanguageMgr::GetNamed(text))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the tip is \"" << GameTopTip::Shown() << '"';
    }

    static std::int64_t Gems() { return MaterialsMgr::GetGameCash(); }
};

} // namespace kestrun
