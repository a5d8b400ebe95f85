// The English given-name lists of data/english: the names and their order are fixed (the English-name
// window lists them in this order), and every entry carries a transcription, an origin and a meaning.
#include "tools/refdb/EnglishNameLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace refdb;

namespace {

// Boys' names in list order: alphabetical, each once, every spelling one in use.
const std::vector<std::string> kMaleNames = {
    "Aaron", "Abbott", "Abel", "Abner", "Abraham", "Adair", "Adam", "Addison", "Adolph", "Adonis", "Adrian",
    "Ahern", "Alan", "Albert", "Aldrich", "Alexander", "Alfred", "Alger", "Algernon", "Allen", "Alston",
    "Alva", "Alvin", "Alvis", "Amos", "Andre", "Andrew", "Andy", "Angelo", "Angus", "Ansel", "Antony",
    "Antoine", "Antonio", "Archer", "Archibald", "Aries", "Arlen", "Armand", "Armstrong", "Arno", "Arnold",
    "Arthur", "Arvin", "Asa", "Atwood", "Aubrey", "August", "Augustine", "Avery", "Baird", "Baldwin",
    "Bancroft", "Bard", "Barlow", "Barnett", "Baron", "Barret", "Barry", "Bartholomew", "Bart", "Barton",
    "Bartley", "Basil", "Beacher", "Beau", "Beck", "Ben", "Benedict", "Benjamin", "Bennett", "Benson", "Berg",
    "Berger", "Bernard", "Bernie", "Bert", "Berton", "Bertram", "Bevis", "Bill", "Bing", "Bishop", "Blair",
    "Blake", "Bob", "Booth", "Borg", "Boris", "Bowen", "Boyce", "Boyd", "Bradley", "Brady", "Brandon",
    "Brian", "Broderick", "Brook", "Bruce", "Bruno", "Buck", "Burgess", "Burke", "Burnell", "Burton", "Byron",
    "Caesar", "Calvin", "Carey", "Carl", "Carr", "Carter", "Cash", "Cecil", "Cedric", "Chad", "Channing",
    "Chapman", "Charles", "Chase", "Chester", "Christian", "Christopher", "Clare", "Clarence", "Clark",
    "Claude", "Clement", "Cleveland", "Cliff", "Clifford", "Clyde", "Colbert", "Colby", "Colin", "Conrad",
    "Corey", "Cornelius", "Cornell", "Craig", "Curtis", "Cyril", "Dana", "Daniel", "Darcy", "Darnell",
    "Darren", "Dave", "David", "Dean", "Dempsey", "Dennis", "Derrick", "Devin", "Dick", "Dominic", "Don",
    "Donahue", "Donald", "Douglas", "Drew", "Duke", "Duncan", "Dunn", "Dwight", "Dylan", "Earl", "Ed", "Eden",
    "Edgar", "Edmund", "Edison", "Edward", "Edwin", "Egbert", "Eli", "Elijah", "Elliot", "Ellis", "Elmer",
    "Elroy", "Elton", "Elvis", "Emmanuel", "Enoch", "Eric", "Ernest", "Eugene", "Evan", "Everley", "Fabian",
    "Felix", "Ferdinand", "Fitch", "Fitzgerald", "Ford", "Francis", "Frank", "Franklin", "Frederic",
    "Gabriel", "Gale", "Gary", "Gavin", "Gene", "Geoffrey", "Geoff", "George", "Gerald", "Gilbert", "Giles",
    "Glenn", "Goddard", "Godfrey", "Gordon", "Greg", "Gregory", "Griffith", "Grover", "Gustave", "Guy",
    "Hale", "Haley", "Hamilton", "Hardy", "Harlan", "Harley", "Harold", "Harriet", "Harry", "Harvey",
    "Hayden", "Heather", "Henry", "Herbert", "Herman", "Hilary", "Hiram", "Hobart", "Hogan", "Horace",
    "Howard", "Hubert", "Hugh", "Hugo", "Humphrey", "Hunter", "Hyman", "Ian", "Ingemar", "Ingram", "Ira",
    "Isaac", "Isidore", "Ivan", "Ives", "Jack", "Jacob", "James", "Jared", "Jason", "Jay", "Jeff", "Jeffrey",
    "Jeremy", "Jerome", "Jerry", "Jesse", "Jim", "Jo", "John", "Jonas", "Jonathan", "Joseph", "Joshua",
    "Joyce", "Julian", "Julius", "Justin", "Keith", "Kelly", "Ken", "Kennedy", "Kenneth", "Kent", "Kerr",
    "Kerwin", "Kevin", "Kim", "King", "Kirk", "Kyle", "Lambert", "Lance", "Larry", "Lawrence", "Leif", "Len",
    "Lennon", "Leo", "Leonard", "Leopold", "Les", "Lester", "Levi", "Lewis", "Lionel", "Lou", "Louis",
    "Lucien", "Luther", "Lyle", "Lyndon", "Lynn", "Magee", "Malcolm", "Mandel", "Marcus", "Mark", "Marlon",
    "Marsh", "Marshall", "Martin", "Marvin", "Matt", "Matthew", "Maurice", "Max", "Maximilian", "Maxwell",
    "Meredith", "Merle", "Merlin", "Michael", "Mick", "Mike", "Miles", "Milo", "Mitchell", "Monroe",
    "Montague", "Moore", "Morgan", "Mortimer", "Morton", "Moses", "Murphy", "Murray", "Myron", "Nat",
    "Nathan", "Nathaniel", "Neil", "Nelson", "Newman", "Nicholas", "Nick", "Nigel", "Noah", "Noel", "Norman",
    "Norton", "Ogden", "Oliver", "Omar", "Orville", "Osborn", "Oscar", "Osmond", "Oswald", "Otis", "Otto",
    "Owen", "Page", "Parker", "Paddy", "Patrick", "Paul", "Payne", "Perry", "Pete", "Peter", "Phil", "Philip",
    "Porter", "Prescott", "Primo", "Quentin", "Quennel", "Quincy", "Quinn", "Rachel", "Ralph", "Randolph",
    "Raymond", "Reg", "Regan", "Reginald", "Reuben", "Rex", "Richard", "Robert", "Robin", "Rock", "Rod",
    "Roderick", "Rodney", "Ron", "Ronald", "Rory", "Roy", "Rudolf", "Rupert", "Ryan", "Sam", "Sampson",
    "Samuel", "Sandy", "Saxon", "Scott", "Sean", "Sebastian", "Sid", "Sidney", "Silvester", "Simon",
    "Solomon", "Spencer", "Stan", "Stanford", "Stanley", "Steve", "Steven", "Steward", "Tab", "Taylor", "Ted",
    "Terence", "Theobald", "Theodore", "Thomas", "Tiffany", "Tim", "Timothy", "Tobias", "Toby", "Todd", "Tom",
    "Tony", "Tracy", "Troy", "Truman", "Tyler", "Tyrone", "Ulysses", "Upton", "Uriah", "Valentine", "Verne",
    "Vic", "Victor", "Vincent", "Virgil", "Vito", "Vivian", "Wade", "Walker", "Walter", "Ward", "Warner",
    "Wayne", "Webb", "Webster", "Wendell", "Werner", "Wilbur", "Will", "William", "Willie", "Winfred",
    "Winston", "Woodrow", "Wordsworth", "Wright", "Wythe", "Xavier", "Yale", "Yehudi", "York", "Yves",
    "Zachary", "Zebulon", "Ziv",
};

// Girls' names in list order.
const std::vector<std::string> kFemaleNames = {
    "Abigail", "Ada", "Adela", "Adelaide", "Afra", "Agatha", "Agnes", "Alberta", "Alexia", "Alice", "Alma",
    "Althea", "Alva", "Amanda", "Amelia", "Amy", "Anastasia", "Andrea", "Angela", "Ann", "Anna", "Annabelle",
    "Antonia", "April", "Arabela", "Arlene", "Astrid", "Atalanta", "Athena", "Audrey", "Aurora", "Barbara",
    "Beatrice", "Belinda", "Bella", "Belle", "Bernice", "Bertha", "Beryl", "Bess", "Betsy", "Betty", "Beulah",
    "Beverly", "Blanche", "Blythe", "Bonnie", "Brenda", "Bridget", "Brook", "Camille", "Candace", "Candice",
    "Cara", "Carol", "Caroline", "Catherine", "Cathy", "Cecilia", "Celeste", "Charlotte", "Cherry", "Cheryl",
    "Chloe", "Christine", "Claire", "Clara", "Clementine", "Constance", "Cora", "Coral", "Cornelia",
    "Crystal", "Cynthia", "Daisy", "Dale", "Dana", "Daphne", "Darlene", "Dawn", "Debby", "Deborah", "Deirdre",
    "Delia", "Denise", "Diana", "Dinah", "Dolores", "Dominic", "Donna", "Dora", "Doreen", "Doris", "Dorothy",
    "Eartha", "Eden", "Edith", "Edwina", "Eileen", "Elaine", "Eleanore", "Elizabeth", "Ella", "Ellen", "Elma",
    "Elsa", "Elsie", "Elva", "Elvira", "Emily", "Emma", "Enid", "Erica", "Erin", "Esther", "Ethel", "Eudora",
    "Eunice", "Evangeline", "Eve", "Evelyn", "Faith", "Fanny", "Fay", "Flora", "Florence", "Frances", "Freda",
    "Frederica", "Gabrielle", "Gail", "Gemma", "Genevieve", "Georgia", "Geraldine", "Gill", "Giselle",
    "Gladys", "Gloria", "Grace", "Griselda", "Gustave", "Gwendolyn", "Hannah", "Harriet", "Hazel", "Heather",
    "Hedda", "Hedy", "Helen", "Heloise", "Hermosa", "Hilda", "Hilary", "Honey", "Hulda", "Ida", "Ina",
    "Ingrid", "Irene", "Iris", "Irma", "Isabel", "Ivy", "Jacqueline", "Jamie", "Jane", "Janet", "Janice",
    "Jean", "Jennifer", "Jenny", "Jessie", "Jessica", "Jill", "Jo", "Joan", "Joanna", "Joanne", "Jocelyn",
    "Jodie", "Josephine", "Joy", "Joyce", "Judith", "Judy", "Julia", "Julie", "Juliet", "June", "Kama",
    "Karen", "Katherine", "Kay", "Kelly", "Kimberley", "Kitty", "Kristin", "Laura", "Laurel", "Lauren", "Lee",
    "Leila", "Lena", "Leona", "Lesley", "Letitia", "Lilith", "Lillian", "Linda", "Lindsay", "Lisa", "Liz",
    "Lorraine", "Louise", "Lucy", "Lydia", "Lynn", "Mabel", "Madeline", "Madge", "Maggie", "Mamie", "Mandy",
    "Marcia", "Margaret", "Marguerite", "Maria", "Marian", "Marina", "Marjorie", "Martha", "Martina", "Mary",
    "Maud", "Maureen", "Mavis", "Maxine", "Mag", "May", "Megan", "Melissa", "Mercy", "Meredith", "Merry",
    "Michelle", "Michaela", "Mignon", "Mildred", "Mirabelle", "Miranda", "Miriam", "Modesty", "Moira",
    "Molly", "Mona", "Monica", "Muriel", "Murray", "Myra", "Myrna", "Nancy", "Naomi", "Natalie", "Natividad",
    "Nelly", "Nicola", "Nicole", "Nina", "Nora", "Norma", "Novia", "Nydia", "Octavia", "Odelette", "Odelia",
    "Olga", "Olive", "Olivia", "Ophelia", "Page", "Pamela", "Pandora", "Patricia", "Paula", "Pearl", "Peggy",
    "Penelope", "Penny", "Philippa", "Phoebe", "Phoenix", "Phyllis", "Polly", "Poppy", "Prima", "Priscilla",
    "Prudence", "Queena", "Quintina", "Rachel", "Rae", "Rebecca", "Regina", "Renata", "Renee", "Rita", "Riva",
    "Roberta", "Rosalind", "Rose", "Rosemary", "Roxanne", "Ruby", "Ruth", "Sabina", "Sally", "Sabrina",
    "Salome", "Samantha", "Sandra", "Sandy", "Sara", "Sarah", "Selena", "Sharon", "Sheila", "Sherry",
    "Shirley", "Sibyl", "Sigrid", "Simona", "Sophia", "Spring", "Stacey", "Stella", "Stephanie", "Susan",
    "Susanna", "Susie", "Suzanne", "Sylvia", "Tabitha", "Tammy", "Teresa", "Tess", "Thera", "Theresa",
    "Tiffany", "Tina", "Tobey", "Tracy", "Trista", "Truda", "Ula", "Una", "Ursula", "Valentina", "Valerie",
    "Vanessa", "Venus", "Vera", "Verna", "Veronica", "Victoria", "Vicky", "Viola", "Violet", "Virginia",
    "Vita", "Vivien", "Wallis", "Wanda", "Wendy", "Winifred", "Winnie", "Xanthe", "Xaviera", "Xenia", "Yedda",
    "Yetta", "Yvette", "Yvonne", "Zara", "Zenobia", "Zoe", "Zona", "Zora",
};

// Reads one list under data/english. Every parse error is reported as a non-fatal failure, and the
// parsed entries are still returned so the caller's checks run.
std::vector<EnglishNameEntry> ReadList(const char* file) {
    std::vector<std::string> errors;
    auto entries = ReadEnglishNameFile(std::string(SELDORA_SOURCE_DIR) + "/data/english/" + file, &errors);
    for (const auto& error : errors) ADD_FAILURE() << error;
    return entries;
}

// Compares sizes first, then walks only the common length so neither vector is indexed past its
// end.
void ExpectNamesInOrder(const std::vector<EnglishNameEntry>& entries, const std::vector<std::string>& names) {
    EXPECT_EQ(entries.size(), names.size());
    // ASSERT_EQ in a void helper returns from the helper at the first mismatch. The message gives
    // the 1-based entry and its line in the file, so one misplaced name reports once instead of
    // shifting every later entry.
    for (size_t i = 0; i < std::min(entries.size(), names.size()); ++i)
        ASSERT_EQ(entries[i].name, names[i]) << "entry " << i + 1 << " (line " << entries[i].lineNumber << ")";
}

} // namespace

TEST(EnglishNameLists, HoldEveryNameOnceInTheListOrder) {
    // These checks guard the constant tables themselves, so an edited table cannot silently change
    // what the file is compared against.
    ASSERT_EQ(kMaleNames.size(), 493u);
    ASSERT_EQ(kFemaleNames.size(), 388u);
    // Order matters: the file must match the table name for name, position for position.
    ExpectNamesInOrder(ReadList("male.txt"), kMaleNames);
    ExpectNamesInOrder(ReadList("female.txt"), kFemaleNames);
}

TEST(EnglishNameLists, EveryEntryHasATranscriptionAnOriginAndAMeaning) {
    // Each file is read again here, so a file that fails to parse also reports its errors in this
    // test.
    for (const char* file : {"male.txt", "female.txt"})
        for (const auto& entry : ReadList(file)) {
            EXPECT_FALSE(entry.transcription.empty()) << file << " " << entry.name;
            EXPECT_FALSE(entry.origin.empty()) << file << " " << entry.name;
            EXPECT_FALSE(entry.meaning.empty()) << file << " " << entry.name;
            // rfind(x, 0) == 0 tests for a prefix. The stored line must start with the name
            // followed by the full-width comma.
            EXPECT_EQ(entry.line.rfind(entry.name + "，", 0), 0u) << "the line opens with the name: " << entry.line;
        }
}

TEST(EnglishNameLists, MalformedLinesAreRefusedWithAReason) {
    // Each bad line breaks one rule, as its comment says. The last ends with a character that has
    // no GBK form.
    const std::vector<std::string> bad = {
        "Aaron",                           // nothing but the name
        "Aaron，亚伦，希伯来语",            // no meaning
        "Aaron，亚伦，希伯来语，",          // empty meaning
        "aaron，亚伦，希伯来语，高山",      // not capitalised
        "Mary Ann，玛丽安，英语，合成名",   // two words
        "Aaron，Aaron，希伯来语，高山",     // transcription not Chinese
        "Aaron， 亚伦，希伯来语，高山",     // space around a field
        "Aaron，亚伦，希伯来语，高山😀",    // a character without a GBK form
    };
    for (const auto& line : bad) {
        std::string error;
        // A refused line comes back as an entry with an empty name, and the error string must say
        // why.
        EXPECT_TRUE(ParseEnglishNameLine(line, &error).name.empty()) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
    std::string error;
    // The first three full-width commas split off name, transcription and origin. Everything after
    // the third, commas included, stays together as the meaning.
    const EnglishNameEntry good = ParseEnglishNameLine("Aaron，亚伦，希伯来语，高山，崇高", &error);
    EXPECT_EQ(good.name, "Aaron");
    EXPECT_EQ(good.transcription, "亚伦");
    EXPECT_EQ(good.origin, "希伯来语");
    EXPECT_EQ(good.meaning, "高山，崇高") << "the meaning may hold the separator";
    EXPECT_EQ(good.line, "Aaron，亚伦，希伯来语，高山，崇高");
}

// A name in both lists is a cross-gender entry: it carries its note ("男女通用" in both lists, or "多作男名" /
// "多作女名" where it is the other gender's name), and a note points to the other list, never to its own.
TEST(EnglishNameLists, CrossGenderEntriesCarryTheirNote) {
    const auto boys = ReadList("male.txt");
    const auto girls = ReadList("female.txt");
    // Returns the first of the three notes found in the meaning, checking "男女通用" first. It returns
    // an empty string when none is present.
    auto noteOf = [](const EnglishNameEntry& e) -> std::string {
        for (const char* note : {"男女通用", "多作男名", "多作女名"})
            if (e.meaning.find(note) != std::string::npos) return note;
        return {};
    };
    // A boys' entry may point to the girls' list ("多作女名") but never to its own.
    for (const auto& e : boys) EXPECT_NE(noteOf(e), "多作男名") << e.line;
    // Likewise a girls' entry may say "多作男名" but not "多作女名".
    for (const auto& e : girls) EXPECT_NE(noteOf(e), "多作女名") << e.line;
    // Counts boy/girl pairs with the same name. A name that appeared twice in one list would be
    // counted more than once.
    int shared = 0;
    for (const auto& boy : boys)
        for (const auto& girl : girls) {
            if (boy.name != girl.name) continue;
            ++shared;
            const std::string b = noteOf(boy), g = noteOf(girl);
            // If the boy's note is "男女通用", the girl's must be too. Otherwise exactly one side must
            // point across: the boy's "多作女名" or the girl's "多作男名", but not both and not neither.
            // For example, boy "多作女名" with girl "" passes (true != false). Boy "" with girl "男女通用"
            // fails (false != false is false).
            EXPECT_TRUE(b == "男女通用" ? g == "男女通用" : (b == "多作女名") != (g == "多作男名"))
                << boy.line << " / " << girl.line;
        }
    // Twenty names are expected in both lists.
    EXPECT_EQ(shared, 20);
}
