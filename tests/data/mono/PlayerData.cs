// The save record as the platform's object serializer sees it: eighteen public fields in
// declaration order. Compiled on its own into a library named catfoster, so that files
// the game writes (whose library record names that module) resolve to this class.
using System;

[Serializable]
public class PlayerData
{
    public int numCats;
    public int numNormalCatsFound;
    public int numSpecialCatsFound;
    public int numCatsRehomed;
    public int[] catTypes;
    public int[] firstTraits;
    public int[] secondTraits;
    public int[] relationshipValues;
    public int[] fullnessValues;
    public int[] entertainmentValues;
    public string[] names;
    public bool[] activeStates;
    public string[] rehomedCatNames;
    public int[] rehomedCatTypes;
    public string[] ownerNames;
    public int[] ownerIndexes;
    public int[] availableUniqueCats;
    public DateTime date;
}
