// The demo's greeting record: text in five scripts shown from a UTF-8
// literal, then edited as a user does (typed characters, an input method's
// composition); its picture is docs/unicode.png (written to the build
// folder).
#include <gtest/gtest.h>

#include <string>

#include "demo/TDemoForm.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace {

TEST(DemoGreeting, ShowsEveryScriptAndTakesTypedText) {
  auto* Form = new TDemoForm(nullptr);
  Form->Show();
  Application->ProcessMessages();
  TDrawGridSE* Grid = Form->GetGrid();
  TCell* Greeting = Grid->GetCell(TDemoForm::ValueCol, TDemoForm::drGreeting);
  ASSERT_NE(Greeting, nullptr);
  EXPECT_EQ(Greeting->Text, TDemoForm::kGreeting);
  EXPECT_FALSE(Greeting->TextCut);
  // Every character of the literal has a real glyph.
  TTextGlyphs Glyphs;
  TFontEngine& Engine = TFontEngine::Get();
  Engine.ToGlyphs(Engine.Resolve(*Grid->GetFont()), TDemoForm::kGreeting, 0, 10, 0, 10000, Glyphs);
  EXPECT_GE(Glyphs.Runs.size(), 3u) << "its own face, the CJK font, the emoji font";
  for (const cairo_glyph_t& G : Glyphs.Glyphs) EXPECT_NE(G.index, 0u);

  // Typed: a Cyrillic letter, a CJK one, an emoji; then an input method
  // composing two more, shown at the caret.
  const TRect r = Grid->CellRect(TDemoForm::ValueCol, TDemoForm::drGreeting);
  const TPoint o = Grid->GetClientFormOffset();
  TestInput::Click(Form, o.x + r.Left + 8, o.y + r.Top + 4);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  TestInput::PressKey(Form, VK_END);
  TestInput::TypeText(Form, " \xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80");
  TestInput::Compose(Form, "\xE3\x81\xAB\xE3\x81\xBB");
  const std::string Png = std::string(DGSE_BINARY_DIR) + "/unicode.png";
  TestInput::SavePng(Form, Png.c_str());
  EXPECT_EQ(Grid->GetEdit()->GetText(),
            std::string(TDemoForm::kGreeting) + " \xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80");
  TestInput::CommitText(Form, "\xE3\x81\xAB\xE3\x81\xBB");
  Grid->DeleteZellenKomponente();
  EXPECT_EQ(Greeting->Text,
            std::string(TDemoForm::kGreeting) + " \xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80\xE3\x81\xAB\xE3\x81\xBB");
  delete Form;
}

}  // namespace
