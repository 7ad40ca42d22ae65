// Which texts name a server, which a file, which neither; and how a server address is shown.

#include "BookAddress.h"
#include "CDbConnection.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BookAddress, ServerAddressesAreWhatLibpqTakesWithTheSchemeInAnyCase)
{
    for (const char* text : {"postgresql://u@h:5432/shop", "PostgreSQL://u:pw@h/shop", "POSTGRES://h/shop",
                             "host=h dbname=shop", "dbname=shop user=u password=x"}) {
        EXPECT_EQ(KindOfBookAddress(text), BookAddressKind::Server) << text;
        EXPECT_TRUE(CDbConnection::NamesServer(text)) << text;
    }
    EXPECT_EQ(ServerConnectionText("PostgreSQL://U@H/Shop"), "postgresql://U@H/Shop");
    EXPECT_EQ(ServerConnectionText("host=h dbname=shop"), "host=h dbname=shop");
}

TEST(BookAddress, LookalikesAreRefusedAndPathsAreFiles)
{
    for (const char* text : {"postgresql:/u:pw@h/shop", "postgresq://h/shop", "Postgres:/h", "http://h/shop",
                             "file:///tmp/shop.cdb", "x://y", "shop://"}) {
        EXPECT_EQ(KindOfBookAddress(text), BookAddressKind::Refused) << text;
    }
    for (const char* text : {"/tmp/shop.cdb", "shop.cdb", "./my=book.cdb", "my book.cdb", "sub/dir:x.cdb", ""}) {
        EXPECT_EQ(KindOfBookAddress(text), BookAddressKind::File) << text;
    }
}

TEST(BookAddress, AShownAddressNamesUserHostPortAndDatabaseButNoPassword)
{
    EXPECT_EQ(ShownBookAddress("postgresql://quillet:S3cretPw@db.example:6543/shop?sslmode=require"),
              "postgresql://quillet@db.example:6543/shop");
    EXPECT_EQ(ShownBookAddress("PostgreSQL://quillet:S3cretPw@db.example/shop"),
              "postgresql://quillet@db.example/shop");
    EXPECT_EQ(ShownBookAddress("host=db.example port=6543 dbname=shop user=quillet password='S3cret Pw'"),
              "postgresql://quillet@db.example:6543/shop");
    EXPECT_EQ(ShownBookAddress("postgresql:/quillet:S3cretPw@db.example/shop"), "postgresql:/quillet@db.example/shop");
    EXPECT_EQ(ShownBookAddress("/home/me/Quillet.cdb"), "/home/me/Quillet.cdb");
}

TEST(BookAddress, ARefusedAddressOpensNothingAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    CDbConnection connection(QStringLiteral("PostgreSQL:/quillet:S3cretPw@h/shop"));
    EXPECT_EQ(connection.BookPresence(), CDbConnection::Presence::Unreachable);
    EXPECT_TRUE(connection.LastError().contains("neither a data file path nor a server address"));
    EXPECT_FALSE(connection.LastError().contains("S3cretPw"));
    EXPECT_FALSE(connection.Connect());
    EXPECT_FALSE(connection.CreateDatabase(connection.ConnectionText()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    QDir::setCurrent(here);
}

} // namespace
