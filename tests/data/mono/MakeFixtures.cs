// Fixture maker for the save file tests, run on Debian's mono (see README.md).
//
//   make DIR      writes fixture files made by the platform's own object serializer into DIR,
//                 each with a JSON file of the values it holds
//   verify FILE   reads FILE with that serializer and prints its PlayerData as JSON
//   bench CATS    times serializing and deserializing a roster of CATS cats in memory
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class MakeFixtures
{
    static int Main(string[] args)
    {
        System.Threading.Thread.CurrentThread.CurrentCulture = CultureInfo.InvariantCulture;
        if (args.Length == 2 && args[0] == "make") return Make(args[1]);
        if (args.Length == 2 && args[0] == "verify") return Verify(args[1]);
        if (args.Length == 2 && args[0] == "bench") return Bench(int.Parse(args[1]));
        Console.Error.WriteLine("usage: MakeFixtures.exe make DIR | verify FILE | bench CATS");
        return 2;
    }

    // ---- fixtures -------------------------------------------------------------------------

    static int Make(string dir)
    {
        Directory.CreateDirectory(dir);

        // A new game: the starter cat, the full pool, saved at a fixed local time.
        var newGame = new PlayerData
        {
            numCats = 1, numNormalCatsFound = 0, numSpecialCatsFound = 1, numCatsRehomed = 0,
            catTypes = new[] { 7 }, firstTraits = new[] { 17 }, secondTraits = new[] { 14 },
            relationshipValues = new[] { 0 }, fullnessValues = new[] { 100 }, entertainmentValues = new[] { 100 },
            names = new[] { "Loaf" }, activeStates = new[] { true },
            rehomedCatNames = new string[0], rehomedCatTypes = new int[0], ownerNames = new string[0],
            ownerIndexes = new int[0], availableUniqueCats = new[] { 5, 6, 8, 9, 10 },
            date = new DateTime(2026, 12, 23, 8, 30, 0, DateTimeKind.Local),
        };
        WritePlayer(dir, "newgame", newGame, new BinaryFormatter());

        // A longer game: rehomings, names that are not ASCII, a name whose UTF-8 form needs a
        // two-byte length, the same string object used twice (written once, then referenced),
        // stats above their maxima, stored cats, and a date of unspecified kind.
        string biscuit = "Biscuit";
        string longName = "Sir Reginald Fluffington-Whiskerbottom the Third, Keeper of the Sunny Windowsill, " +
                          "Terror of Houseplants, Ærøskøbing's Finest Mouser 🐈";
        var roster = new PlayerData
        {
            numCats = 6, numNormalCatsFound = 9, numSpecialCatsFound = 3, numCatsRehomed = 4,
            catTypes = new[] { 7, 0, 3, 5, 2, 4 },
            firstTraits = new[] { 17, 0, 41, 38, 9, 22 },
            secondTraits = new[] { 14, 1, 40, 2, 30, 5 },
            relationshipValues = new[] { 250, 0, 12, 999, 40, 7 },
            fullnessValues = new[] { 100, 0, 55, 150, 80, 1 },
            entertainmentValues = new[] { 100, 3, 66, 101, 80, 99 },
            names = new[] { "Loaf", biscuit, "Zoë", "カエル", longName, biscuit },
            activeStates = new[] { true, false, true, true, false, false },
            rehomedCatNames = new[] { "Pumpkin", "Ñoño", biscuit, "Mochi 🍡" },
            rehomedCatTypes = new[] { 1, 2, 0, 10 },
            ownerNames = new[] { "Agnes", biscuit, "Björn", "Agnes" },
            ownerIndexes = new[] { 0, 3, 7, 0 },
            availableUniqueCats = new[] { 8, 10 },
            date = new DateTime(2027, 2, 28, 23, 59, 59, 999, DateTimeKind.Unspecified).AddTicks(9999),
        };
        WritePlayer(dir, "roster", roster, new BinaryFormatter());

        // Null strings, arrays longer than their counts (trailing runs of nulls long enough for
        // both null-run records), a null pool, and a UTC date.
        var names = new string[2 + 300];
        names[0] = "Loaf";
        names[1] = null;
        var nulls = new PlayerData
        {
            numCats = 2, numNormalCatsFound = 1, numSpecialCatsFound = 1, numCatsRehomed = 2,
            catTypes = new[] { 7, 1, 3, 3 }, firstTraits = new[] { 17, 2 }, secondTraits = new[] { 14, 3 },
            relationshipValues = new[] { 5, 6 }, fullnessValues = new[] { 50, 60 }, entertainmentValues = new[] { 70, 80 },
            names = names, activeStates = new[] { true, true, false },
            rehomedCatNames = new[] { "Pip", "Tofu", null, null, null }, rehomedCatTypes = new[] { 0, 4 },
            ownerNames = new string[] { null, "Ida" }, ownerIndexes = new[] { 2, 5, -1 },
            availableUniqueCats = null,
            date = new DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind.Utc),
        };
        WritePlayer(dir, "nulls", nulls, new BinaryFormatter());

        // Members without types (class records without member types, primitives as typed
        // member records), and a local time in the hour that repeats when daylight saving ends
        // (the serializer marks it with kind 3). Needs TZ=Europe/Berlin.
        var untyped = Clone(newGame);
        untyped.date = new DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind.Utc).ToLocalTime();
        WritePlayer(dir, "untyped", untyped, new BinaryFormatter { TypeFormat = FormatterTypeStyle.TypesWhenNeeded });

        // Another writer's module name and member order: the record is written through
        // ISerializable with the members in reverse order, under another library name.
        var renamed = Clone(roster);
        WritePlayer(dir, "reordered", new ReorderedPlayerData(renamed), new BinaryFormatter(), renamed);

        // Streams whose root is not a PlayerData, made of the other record kinds.
        WriteOther(dir, "list", new List<int> { 1, 2, 3 });
        WriteOther(dir, "matrix", new int[,] { { 1, 2, 3 }, { 4, 5, 6 } });
        WriteOther(dir, "jagged", new int[][] { new[] { 1 }, null, new[] { 2, 3 } });
        WriteOther(dir, "dictionary", new Dictionary<string, int> { { "Loaf", 7 }, { "Mochi", 8 } });
        WriteOther(dir, "string", "PlayerData");
        WritePrimitives(dir, newGame, roster);
        return 0;
    }

    static PlayerData Clone(PlayerData p)
    {
        var stream = new MemoryStream();
        var formatter = new BinaryFormatter();
        formatter.Serialize(stream, p);
        stream.Position = 0;
        return (PlayerData)formatter.Deserialize(stream);
    }

    static void WritePlayer(string dir, string name, object graph, BinaryFormatter formatter, PlayerData values = null)
    {
        using (var file = File.Create(Path.Combine(dir, name + ".cats"))) formatter.Serialize(file, graph);
        File.WriteAllText(Path.Combine(dir, name + ".json"), ToJson(values ?? (PlayerData)graph) + "\n");
    }

    static void WriteOther(string dir, string name, object graph)
    {
        using (var file = File.Create(Path.Combine(dir, name + ".bin"))) new BinaryFormatter().Serialize(file, graph);
    }

    // An object array holding one boxed value of every primitive type, two PlayerData objects
    // (the second reuses the first one's class metadata), a shared string and nulls.
    static void WritePrimitives(string dir, PlayerData a, PlayerData b)
    {
        string shared = "shared";
        object[] values =
        {
            true, (byte)200, 'ß', 12345.6789m, Math.PI, (short)-12345, -123456789, -1234567890123456789L,
            (sbyte)-100, 1.5f, TimeSpan.FromMinutes(90), new DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind.Utc),
            (ushort)65000, 4000000000u, 18000000000000000000ul, '€', a, b, shared, shared, null, null,
        };
        using (var file = File.Create(Path.Combine(dir, "primitives.bin"))) new BinaryFormatter().Serialize(file, values);
        var json = new StringBuilder("[\n");
        for (int i = 0; i < values.Length; i++)
        {
            object v = values[i];
            string type = v == null ? "null" : v.GetType().Name;
            string text;
            if (v == null) text = "null";
            else if (v is char) text = ((int)(char)v).ToString();
            else if (v is bool) text = ((bool)v) ? "1" : "0";
            else if (v is TimeSpan) text = ((TimeSpan)v).Ticks.ToString();
            else if (v is DateTime) text = ((DateTime)v).Ticks.ToString();
            else if (v is double) text = ((double)v).ToString("R");
            else if (v is float) text = ((float)v).ToString("R");
            else if (v is PlayerData) text = ((PlayerData)v).numCats.ToString();
            else text = Convert.ToString(v, CultureInfo.InvariantCulture);
            json.AppendFormat("  {{\"type\": {0}, \"value\": {1}}}{2}\n", Str(type), Str(text), i + 1 < values.Length ? "," : "");
        }
        json.Append("]\n");
        File.WriteAllText(Path.Combine(dir, "primitives.json"), json.ToString());
    }

    // ---- verify ----------------------------------------------------------------------------

    static int Verify(string path)
    {
        try
        {
            using (var file = File.OpenRead(path))
            {
                object graph = new BinaryFormatter().Deserialize(file);
                var player = graph as PlayerData;
                if (player == null)
                {
                    Console.Error.WriteLine("root object is " + (graph == null ? "null" : graph.GetType().FullName));
                    return 1;
                }
                Console.WriteLine(ToJson(player));
                return 0;
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    // ---- bench -----------------------------------------------------------------------------

    static int Bench(int cats)
    {
        int rehomes = cats / 2;
        var p = new PlayerData
        {
            numCats = cats, numNormalCatsFound = cats, numSpecialCatsFound = 6, numCatsRehomed = rehomes,
            catTypes = new int[cats], firstTraits = new int[cats], secondTraits = new int[cats],
            relationshipValues = new int[cats], fullnessValues = new int[cats], entertainmentValues = new int[cats],
            names = new string[cats], activeStates = new bool[cats],
            rehomedCatNames = new string[rehomes], rehomedCatTypes = new int[rehomes], ownerNames = new string[rehomes],
            ownerIndexes = new int[rehomes], availableUniqueCats = new[] { 5, 6, 8, 9, 10 },
            date = new DateTime(2026, 12, 23, 8, 30, 0, DateTimeKind.Local),
        };
        // The same values as the C++ benchmark's roster.
        for (int i = 0; i < cats; i++)
        {
            p.catTypes[i] = i % 11; p.firstTraits[i] = i % 42; p.secondTraits[i] = (i * 7) % 42;
            p.relationshipValues[i] = i % 300; p.fullnessValues[i] = i % 101; p.entertainmentValues[i] = (i * 3) % 101;
            p.names[i] = "Cat number " + i; p.activeStates[i] = i < 3;
        }
        for (int i = 0; i < rehomes; i++)
        {
            p.rehomedCatNames[i] = "Rehomed cat " + i; p.rehomedCatTypes[i] = i % 11;
            p.ownerNames[i] = "Owner " + (i % 20); p.ownerIndexes[i] = i % 20;
        }
        var formatter = new BinaryFormatter();
        var stream = new MemoryStream();
        long size = 0;
        Action roundTrip = () =>
        {
            stream.SetLength(0);
            formatter.Serialize(stream, p);
            size = stream.Length;
            stream.Position = 0;
            formatter.Deserialize(stream);
        };
        for (int i = 0; i < 50; i++) roundTrip();  // warm up the JIT and the serializer's caches
        int runs = Math.Max(20, 2000000 / Math.Max(cats, 1));
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < runs; i++) roundTrip();
        watch.Stop();
        Console.WriteLine("cats={0} rehomes={1} bytes={2} serialize+deserialize={3:F3} ms (mean of {4} runs)",
                          cats, rehomes, size, watch.Elapsed.TotalMilliseconds / runs, runs);
        return 0;
    }

    // ---- JSON ------------------------------------------------------------------------------

    static string ToJson(PlayerData p)
    {
        var s = new StringBuilder("{\n");
        Action<string, string, bool> field = (name, value, last) =>
            s.Append("  ").Append(Str(name)).Append(": ").Append(value).Append(last ? "\n" : ",\n");
        field("numCats", p.numCats.ToString(), false);
        field("numNormalCatsFound", p.numNormalCatsFound.ToString(), false);
        field("numSpecialCatsFound", p.numSpecialCatsFound.ToString(), false);
        field("numCatsRehomed", p.numCatsRehomed.ToString(), false);
        field("catTypes", Ints(p.catTypes), false);
        field("firstTraits", Ints(p.firstTraits), false);
        field("secondTraits", Ints(p.secondTraits), false);
        field("relationshipValues", Ints(p.relationshipValues), false);
        field("fullnessValues", Ints(p.fullnessValues), false);
        field("entertainmentValues", Ints(p.entertainmentValues), false);
        field("names", Strs(p.names), false);
        field("activeStates", Bools(p.activeStates), false);
        field("rehomedCatNames", Strs(p.rehomedCatNames), false);
        field("rehomedCatTypes", Ints(p.rehomedCatTypes), false);
        field("ownerNames", Strs(p.ownerNames), false);
        field("ownerIndexes", Ints(p.ownerIndexes), false);
        field("availableUniqueCats", Ints(p.availableUniqueCats), false);
        field("date", string.Format("{{\"ticks\": {0}, \"kind\": {1}, \"iso\": {2}}}", p.date.Ticks, Str(p.date.Kind.ToString()),
                                    Str(p.date.ToString("yyyy-MM-ddTHH:mm:ss.fff"))), true);
        return s.Append("}").ToString();
    }

    static string Ints(int[] a) { return a == null ? "null" : "[" + string.Join(", ", Array.ConvertAll(a, x => x.ToString())) + "]"; }
    static string Bools(bool[] a) { return a == null ? "null" : "[" + string.Join(", ", Array.ConvertAll(a, x => x ? "true" : "false")) + "]"; }
    static string Strs(string[] a) { return a == null ? "null" : "[" + string.Join(", ", Array.ConvertAll(a, Str)) + "]"; }

    static string Str(string v)
    {
        if (v == null) return "null";
        var s = new StringBuilder("\"");
        foreach (char c in v)
        {
            if (c == '"' || c == '\\') s.Append('\\').Append(c);
            else if (c < 0x20) s.AppendFormat("\\u{0:x4}", (int)c);
            else s.Append(c);
        }
        return s.Append('"').ToString();
    }
}

// Writes a PlayerData record through ISerializable: members in reverse declaration order,
// class "PlayerData" in a library of another name.
[Serializable]
sealed class ReorderedPlayerData : ISerializable
{
    readonly PlayerData p;
    public ReorderedPlayerData(PlayerData p) { this.p = p; }

    public void GetObjectData(SerializationInfo info, StreamingContext context)
    {
        info.FullTypeName = "PlayerData";
        info.AssemblyName = "CatFosterLegacy, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
        info.AddValue("date", p.date);
        info.AddValue("availableUniqueCats", p.availableUniqueCats);
        info.AddValue("ownerIndexes", p.ownerIndexes);
        info.AddValue("ownerNames", p.ownerNames);
        info.AddValue("rehomedCatTypes", p.rehomedCatTypes);
        info.AddValue("rehomedCatNames", p.rehomedCatNames);
        info.AddValue("activeStates", p.activeStates);
        info.AddValue("names", p.names);
        info.AddValue("entertainmentValues", p.entertainmentValues);
        info.AddValue("fullnessValues", p.fullnessValues);
        info.AddValue("relationshipValues", p.relationshipValues);
        info.AddValue("secondTraits", p.secondTraits);
        info.AddValue("firstTraits", p.firstTraits);
        info.AddValue("catTypes", p.catTypes);
        info.AddValue("numCatsRehomed", p.numCatsRehomed);
        info.AddValue("numSpecialCatsFound", p.numSpecialCatsFound);
        info.AddValue("numNormalCatsFound", p.numNormalCatsFound);
        info.AddValue("numCats", p.numCats);
    }
}
