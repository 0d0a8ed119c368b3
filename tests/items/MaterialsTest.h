#pragma once

#include "frame/events/GlobalEvent.h"
#include "items/ItemManager.h"
#include "items/MaterialsEventBean.h"
#include "items/MaterialsMgr.h"
#include "support/GameTest.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

/// The game with nothing in the store, and a record of the change events since.
class MaterialsTest : public GameTest, public Object {
protected:
    MaterialsTest() {
        ItemManager::Instance().Clear();
        GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &MaterialsTest::OnChange});
    }

    static std::int64_t Held(const std::string& id) { return MaterialsMgr::GetNum(id); }

    std::vector<MaterialChangeArgs> changes;

private:
    void OnChange(const ObjectArray& args) { changes.emplace_back(args); }
};

} // namespace kestrun
