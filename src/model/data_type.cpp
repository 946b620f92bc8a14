/*
 * Holds the Japanese names of the data types, the item columns and the character rows; each table
 * is converted to code page 932 once, on first call, into a function-local static and handed out
 * as a span. Type codes are 1-based positions in TypeBoxNames: TypeBoxText maps a code to its name
 * and CodeOfTypeBoxText maps a name back. StoredTypeName swaps in other names for the two
 * alphanumeric codes, and RowTable picks the row table of the types that have one.
 */
#include "model/data_type.h"

#include <vector>

#include "platform/cp932.h"

namespace rowsmith {
namespace {

// Tables are kept readable here and converted to code page 932 once, on first use.
std::vector<std::string> Convert(std::initializer_list<std::string_view> utf8) {
  std::vector<std::string> out;
  out.reserve(utf8.size());
  // The count is known beforehand, so reserve spares regrowth; Cp932Literal converts each string.
  for (std::string_view s : utf8) out.push_back(Cp932Literal(s));
  return out;
}

}  // namespace

// The name tables are laid out by hand, several names to a line.
// clang-format off
std::span<const std::string> TypeBoxNames() {
  // Entry i names type code i + 1, so inserting a name here renumbers every code after it.
  static const auto table = Convert({
      "連番", "連番(固定長)", "電話番号", "郵便番号", "日付1(YYYY/MM/DD)", "日付2(YYYYMMDD)",
      "時間1(HH:MM:SS)", "時間2(HHMMSS)", "日時1(YYYY/MM/DD HH:MM:SS)", "日時2(YYYYMMDDHHMMSS)",
      "文字列", "ひらがな", "全角カナ", "半角カナ", "全角英数", "半角英数", "都道府県",
  });
  // The span points into the static, so it stays valid for the rest of the program.
  return table;
}

std::span<const std::string> ItemColumnNames() {
  static const auto table =
      Convert({"項目番号", "種類NO", "種類名", "文字列", "データ長", "初期値", "増分値"});
  return table;
}

std::span<const std::string> HiraganaRows() {
  static const auto table = Convert({
      "ゃゅょっ", "あいうえお", "かきくけこ", "さしすせそ", "たちつてと", "なにぬねの",
      "はひふへほ", "まみむめも", "やゆよ", "らりるれろ", "わをん", "がぎぐげご",
      "ざじずぜぞ", "だぢづでど", "ばびぶべぼ", "ぁぃぅぇぉ",
  });
  return table;
}

std::span<const std::string> KatakanaRows() {
  static const auto table = Convert({
      "ヴャュョ", "アイウエオ", "カキクケコ", "サシスセソ", "タチツテト", "ナニヌネノ",
      "ハヒフヘホ", "マミムメモ", "ヤユヨ", "ラリルレロ", "ワヲン", "ガギグゲゴ",
      "ザジズゼゾ", "ダヂヅデド", "バビブベボ", "ァィゥェォ",
  });
  return table;
}

std::span<const std::string> HalfKanaRows() {
  static const auto table = Convert({
      "ｳﾞｬｭｮ", "ｱｲｳｴｵ", "ｶｷｸｹｺ", "ｻｼｽｾｿ", "ﾀﾁﾂﾃﾄ", "ﾅﾆﾇﾈﾉ", "ﾊﾋﾌﾍﾎ", "ﾏﾐﾑﾒﾓ",
      "ﾔﾕﾖ", "ﾗﾘﾙﾚﾛ", "ﾜｦﾝ", "ｶﾞｷﾞｸﾞｹﾞｺﾞ", "ｻﾞｼﾞｽﾞｾﾞｿﾞ", "ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ",
      "ｧｨｩｪｫ",
  });
  return table;
}

std::span<const std::string> FullAlnumRows() {
  static const auto table = Convert({
      "１２３４５６７８９０", "ＡＢＣＤＥＦＧ", "ＨＩＪＫＬＭＮ", "ＯＰＱＲＳＴＵ", "ＶＷＸＹＺ",
      "ａｂｃｄｅｆｇ", "ｈｉｊｋｌｍｎ", "ｏｐｑｒｓｔｕ", "ｖｗｘｙｚ",
  });
  return table;
}

std::span<const std::string> HalfAlnumRows() {
  static const auto table = Convert({
      "1234567890", "ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ", "abcdefg", "hijklmn", "opqrstu",
      "vwxyz",
  });
  return table;
}

std::span<const std::string> PrefectureNames() {
  static const auto table = Convert({
      "沖縄県", "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県",
      "東京都", "神奈川県", "埼玉県", "千葉県", "茨城県", "栃木県", "群馬県", "新潟県",
      "富山県", "石川県", "福井県", "山梨県", "長野県", "岐阜県", "静岡県", "愛知県",
      "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県", "鳥取県",
      "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県",
      "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県",
  });
  return table;
}
// clang-format on

std::string_view TypeBoxText(int32_t code) {
  if (!IsDataType(code)) return {};
  // IsDataType has screened the code, so code - 1 indexes the table: code 1 gives the first name.
  return TypeBoxNames()[static_cast<size_t>(code - 1)];
}

std::string_view StoredTypeName(int32_t code) {
  // Built once; the views returned point into these statics and stay valid.
  static const std::string fullAlpha = Cp932Literal("全角英字");
  static const std::string halfAlpha = Cp932Literal("半角英字");
  if (code == DT_FULL_ALNUM) return fullAlpha;
  if (code == DT_HALF_ALNUM) return halfAlpha;
  return TypeBoxText(code);
}

// The search compares bytes exactly, so text must already be in code page 932. An unknown text
// gives nullopt.
std::optional<int32_t> CodeOfTypeBoxText(std::string_view text) {
  auto names = TypeBoxNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<int32_t>(i + 1);
  }
  return std::nullopt;
}

std::span<const std::string> RowTable(int32_t code) {
  // RowTable serves the prefecture names through the same path as the character rows.
  switch (code) {
    case DT_HIRAGANA:
      return HiraganaRows();
    case DT_KATAKANA:
      return KatakanaRows();
    case DT_HALF_KANA:
      return HalfKanaRows();
    case DT_FULL_ALNUM:
      return FullAlnumRows();
    case DT_HALF_ALNUM:
      return HalfAlnumRows();
    case DT_PREFECTURE:
      return PrefectureNames();
    default:
      // Types without rows get an empty span.
      return {};
  }
}

}  // namespace rowsmith
