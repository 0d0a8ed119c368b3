#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Slider;
class Text;

/// The loading screen: the identity check, the tables, the account's save from the server, and then the first scene.
/// A login comes through here again, without the tables.
class Loading final : public Component {
public:
    /// The preference that is true until the first fight, into which a new player is led straight away.
    static constexpr std::string_view firstGameKey = "FirstPlayerGame";

    /// Reports the day's login to the tasks, once a day.
    static void TaskEvent();

    void Bind(Binder& layout) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void VerifyFailded();
    void StartEntering();
    Routine EnterGame();
    void ShowProgress(float share);
    void CheckAccount();
    void OnSaveDownloaded(bool succeeded);
    void GoOnAsVisitor();
    void TakeUpSave();
    void EnterFirstScene();

    Ref<Slider> slider;
    Ref<Text> txtProgress;
    Ref<Text> txtError;
    bool ServerDataIsLoad = false;
};

} // namespace kestrun
