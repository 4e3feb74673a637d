// The stand-in's stored document at sizes where its hash indexes grow many
// times: every object and key a document holds is found, through the host
// operations, and nothing else is; and a document held under a name is the
// database of that name, without a file.
#include "tests/library/standin_fixture.h"

#include <string>

namespace librarytest {
namespace {

class StoredDocumentTest : public StandinTest {};

std::string Numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

int ValueOf(CkxGenericObject& object, const std::string& key)
{
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    return object.GetValue(key.c_str(), slot);
}

TEST_F(StoredDocumentTest, FindsEveryObjectAndKeyOfALargeDocument)
{
    constexpr int kObjects = 3000;
    constexpr int kWideKeys = 20000;
    standin::Document document;
    for (int i = 0; i < kObjects; ++i) {
        standin::CheckInfo& info = document.objects[Numbered("O", i)];
        for (int k = 0; k < i % 7; ++k) {
            info[Numbered("K", k)] = standin::Value::OfNumber(k);
        }
    }
    standin::CheckInfo& wide = document.objects["wide"];
    for (int k = 0; k < kWideKeys; ++k) {
        wide[Numbered("K", k)] = standin::Value::OfText(Numbered("T", k));
    }
    document.open = true;
    standin::RegisterDatabase(1, document);

    CkxODB database(1, nullptr, 0);
    for (int i = 0; i < kObjects; ++i) {
        const std::string name = Numbered("O", i);
        ASSERT_EQ(database.ObjectExists(name.c_str()), 1) << name;
        CkxGenericObject& object = *database.InstantiateObject(name.c_str(), 0, nullptr);
        for (int k = 0; k < i % 7; ++k) {
            ASSERT_EQ(ValueOf(object, Numbered("K", k)), 1) << name << " K" << k;
        }
        // Another object's key, held under the same name, is not this one's.
        ASSERT_EQ(ValueOf(object, Numbered("K", i % 7)), 0) << name;
    }
    EXPECT_EQ(database.ObjectExists(Numbered("O", kObjects).c_str()), 0);

    CkxGenericObject& object = *database.InstantiateObject("wide", 0, nullptr);
    for (int k = 0; k < kWideKeys; ++k) {
        CkxSlot slot(nullptr, KX_SLOT_ANY);
        ASSERT_EQ(object.GetValue(Numbered("K", k).c_str(), slot), 1) << k;
        ASSERT_EQ(std::string(slot.Text()), Numbered("T", k));
    }
    EXPECT_EQ(ValueOf(object, Numbered("K", kWideKeys)), 0);
}

TEST_F(StoredDocumentTest, HeldDocumentIsTheDatabaseOfItsName)
{
    constexpr int kObjects = 20000;
    std::string json = R"({"open": true, "objects": {)";
    for (int i = 0; i < kObjects; ++i) {
        json +=
            (i == 0 ? "\"" : ", \"") + Numbered("O", i) + R"(": {"STREAMS": ["A", "", ")" + Numbered("S", i) + R"("]})";
    }
    json += "}}";
    // No file of this name exists: a read of one would find no database.
    const std::string name = "held document, never written.json";
    standin::HoldDatabase(name, standin::ReadDocument(json));

    CkxODB database(0, name.c_str(), 0);
    ASSERT_EQ(database.IsReady(), 1);
    for (int i = 0; i < kObjects; i += 997) {
        CkxGenericObject& object = *database.InstantiateObject(Numbered("O", i).c_str(), 0, nullptr);
        CkxSlot slot(nullptr, KX_SLOT_ANY);
        ASSERT_EQ(object.GetValue("STREAMS", slot), 1);
        const CStrList list = slot.List();
        ASSERT_EQ(list.GetEntryCount(), 3u);
        EXPECT_EQ(std::string(list.GetEntry(0)), "A");
        EXPECT_EQ(std::string(list.GetEntry(1)), "");
        EXPECT_EQ(std::string(list.GetEntry(2)), Numbered("S", i));
    }

    standin::ReleaseDatabase(name);
    CkxODB unheld(0, name.c_str(), 0);
    EXPECT_EQ(unheld.IsValid(), 0);
}

}  // namespace
}  // namespace librarytest
